// The real program, started as a user would start it.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "capture.hpp"
#include "expected.hpp"

#ifdef _WIN32
#include <algorithm>

#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "harness.hpp"
#endif

namespace {

const char* const program = LINKEDLISTDEMO_PROGRAM;

#ifdef _WIN32
// The program's own path, as Windows names it: Wine shows the Linux file
// system as drive Z:.
std::string windowspath(std::string path) {
    if (!path.empty() && path.front() == '/') {
        path.insert(0, "Z:");
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A temporary file that a child process can inherit, gone once closed.
HANDLE inheritablefile() {
    std::array<char, MAX_PATH + 1> folder{};
    std::array<char, MAX_PATH + 1> name{};
    ::GetTempPathA(static_cast<DWORD>(folder.size()), folder.data());
    ::GetTempFileNameA(folder.data(), "lld", 0, name.data());
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileA(name.data(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                         FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string contents(HANDLE file) {
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string text;
    std::array<char, 4096> buffer{};
    DWORD count = 0;
    while (::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) !=
               0 &&
           count > 0) {
        text.append(buffer.data(), count);
    }
    return text;
}

// The null device, open for reading only and inheritable: reads find nothing
// and every write fails.
HANDLE readonlynull() {
    HANDLE null = ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ::SetHandleInformation(null, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return null;
}

// Starts the program as a console does when its output is redirected: the
// standard handles given to the new process, nothing of this C runtime's
// descriptors passed on.
capture::captured startprogram(const std::string& arguments, HANDLE out) {
    HANDLE in = readonlynull();
    HANDLE err = inheritablefile();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    std::string commandline = "\"" + windowspath(program) + "\" " + arguments;
    PROCESS_INFORMATION started{};
    capture::captured run{-1, "", ""};
    if (::CreateProcessA(nullptr, commandline.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &started) != 0) {
        ::WaitForSingleObject(started.hProcess, INFINITE);
        DWORD status = 0;
        ::GetExitCodeProcess(started.hProcess, &status);
        run.status = static_cast<int>(status);
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
    run.err = contents(err);
    ::CloseHandle(err);
    ::CloseHandle(in);
    return run;
}

TEST(Program, WritesTheEightLinesWithCarriageReturnAndLineFeed) {
    for (const std::string arguments : {"", "--help - 3"}) {
        HANDLE out = inheritablefile();
        const capture::captured run = startprogram(arguments, out);
        const std::string written = contents(out);
        ::CloseHandle(out);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(written, capture::ontextdevice(expected::output())) << arguments;
        EXPECT_EQ(written.size(), 379U) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
    }
}

TEST(Program, ReportsAFailedWriteWithStatusOne) {
    HANDLE out = readonlynull();
    const capture::captured run = startprogram("", out);
    ::CloseHandle(out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "\r\nraised DEVICE_ERROR : text not completely written to standard output\r\n");
}

#else
// The tables from here on are built for POSIX only, not for Windows: their
// runs need seqpacket sockets, pipes, pseudo-terminals, /dev/full, closed
// descriptors and file-size limits, in a forked child.

using harness::descriptor;

// Both ends of a pseudo-terminal, the terminal side passing bytes unchanged.
struct terminal {
    descriptor master;
    descriptor slave;
};

terminal openterminal() {
    terminal made;
    made.master = descriptor(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (made.master.get() < 0 || ::grantpt(made.master.get()) != 0 ||
        ::unlockpt(made.master.get()) != 0) {
        return {};
    }
    made.slave = descriptor(::open(::ptsname(made.master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios settings{};
    if (made.slave.get() < 0 || ::tcgetattr(made.slave.get(), &settings) != 0) {
        return {};
    }
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(made.slave.get(), TCSANOW, &settings);
    return made;
}

// What reaches the terminal's master side, waiting up to a second for each part.
std::string readterminal(int master, std::size_t length) {
    std::string received;
    pollfd ready{master, POLLIN, 0};
    while (received.size() < length && ::poll(&ready, 1, 1000) == 1) {
        std::array<char, 4096> buffer{};
        const ssize_t count = ::read(master, buffer.data(), buffer.size());
        if (count <= 0) {
            break;
        }
        received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return received;
}

enum class input { empty, closed, terminal };
enum class output { socket, pipe, file, terminal };

struct condition {
    const char* name;
    std::vector<std::string> arguments;
    input in;
    output out;
    std::vector<std::string> environment;
};

void PrintTo(const condition& run, std::ostream* out) {
    *out << run.name;
}

// The child's standard output, and how to read back what reached it.
struct sink {
    output kind;
    descriptor reader;
    descriptor writer;
    int terminalmaster = -1;

    sink(output how, const terminal& tty) : kind(how) {
        switch (kind) {
        case output::socket: std::tie(reader, writer) = harness::seqpacketpair(); break;
        case output::pipe: std::tie(reader, writer) = harness::makepipe(); break;
        case output::file: writer = harness::temporaryfile(); break;
        case output::terminal: terminalmaster = tty.master.get(); break;
        }
    }

    // Everything written, once the child has ended; on a socket, also the
    // size of each write.
    std::string written(std::vector<std::size_t>& sizes) {
        std::string text;
        switch (kind) {
        case output::socket:
            // The writer is still open here, so an empty write shows.
            for (const std::string& write : harness::messages(reader.get())) {
                sizes.push_back(write.size());
                text += write;
            }
            return text;
        case output::pipe: writer.close(); return harness::drain(reader.get());
        case output::file: return harness::filecontents(writer.get());
        case output::terminal: return readterminal(terminalmaster, expected::output().size() + 1);
        }
        return text;
    }
};

class CompleteRun : public ::testing::TestWithParam<condition> {};

TEST_P(CompleteRun, WritesTheEightLinesAndNothingElse) {
    const condition& run = GetParam();
    const bool needsterminal = run.in == input::terminal || run.out == output::terminal;
    const terminal tty = needsterminal ? openterminal() : terminal{};
    if (needsterminal && tty.slave.get() < 0) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    const descriptor empty = harness::openpath("/dev/null", O_RDONLY);
    const int in = run.in == input::empty      ? empty.get()
                   : run.in == input::terminal ? tty.slave.get()
                                               : -1;
    sink out(run.out, tty);
    const descriptor err = harness::temporaryfile();

    const std::string outcome = harness::inchild(
        {in, run.out == output::terminal ? tty.slave.get() : out.writer.get(), err.get()},
        harness::execute(program, run.arguments, run.environment));

    std::vector<std::size_t> sizes;
    const std::string written = out.written(sizes);
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_EQ(written, expected::output());
    EXPECT_EQ(written.size(), 371U);
    EXPECT_EQ(harness::filecontents(err.get()), "");
    if (run.out == output::socket) {
        EXPECT_EQ(sizes, std::vector<std::size_t>(expected::writesizes.begin(),
                                                  expected::writesizes.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, CompleteRun,
    ::testing::Values(
        condition{"WritesSeenOneByOne", {}, input::empty, output::socket, {}},
        condition{"ToAPipe", {}, input::empty, output::pipe, {}},
        condition{"ToAFile", {}, input::empty, output::file, {}},
        condition{"ToATerminal", {}, input::empty, output::terminal, {}},
        condition{"WithArguments", {"--help", "-", "", "3"}, input::empty, output::socket, {}},
        condition{"StandardInputClosed", {}, input::closed, output::socket, {}},
        condition{"StandardInputATerminal", {}, input::terminal, output::socket, {}},
        condition{"InAGermanLocale",
                  {},
                  input::empty,
                  output::socket,
                  {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}}),
    capture::byname());

enum class device { full, closed, pipewithoutreader, limitedfile };

struct failing {
    const char* name;
    device out;
    rlim_t limit;        // the file-size limit, for a limited file
    const char* report;  // standard error, whole
};

void PrintTo(const failing& run, std::ostream* out) {
    *out << run.name;
}

class FailingOutput : public ::testing::TestWithParam<failing> {};

constexpr const char* textreport =
    "\nraised DEVICE_ERROR : text not completely written to standard output\n";
constexpr const char* terminatorreport =
    "\nraised PROGRAM_ERROR : line terminator not written to standard output\n";

TEST_P(FailingOutput, StopsTheRunWithTheReportAndStatusOne) {
    const failing& run = GetParam();
    const descriptor err = harness::temporaryfile();
    descriptor out;
    switch (run.out) {
    case device::full: out = harness::openpath("/dev/full", O_WRONLY); break;
    case device::closed: break;
    case device::pipewithoutreader: out = harness::makepipe().second; break;
    case device::limitedfile: out = harness::temporaryfile(); break;
    }

    const std::string outcome =
        harness::inchild({-1, out.get(), err.get(), run.limit}, harness::execute(program, {}, {}));

    EXPECT_EQ(outcome, "exit 1");
    EXPECT_EQ(harness::filecontents(err.get()), run.report);
    if (run.out == device::limitedfile) {
        // Everything up to the limit got through, and nothing after it.
        EXPECT_EQ(harness::filecontents(out.get()), expected::output().substr(0, run.limit));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FailingOutput,
    ::testing::Values(
        failing{"DeviceFull", device::full, RLIM_INFINITY, textreport},
        failing{"Closed", device::closed, RLIM_INFINITY, textreport},
        failing{"ReaderGone", device::pipewithoutreader, RLIM_INFINITY, textreport},
        failing{"ShortFirstLine", device::limitedfile, 100, textreport},
        failing{"FullBeforeAListLine", device::limitedfile, 174, textreport},
        failing{"ShortInTheMiddleOfAListLine", device::limitedfile, 190, terminatorreport},
        failing{"FullBeforeTheLastTerminator", device::limitedfile, 370, terminatorreport}),
    capture::byname());

TEST(Program, EndsWithStatusZeroWhenTheLastTerminatorFitsExactly) {
    const descriptor out = harness::temporaryfile();
    const descriptor err = harness::temporaryfile();
    const std::string outcome =
        harness::inchild({-1, out.get(), err.get(), 371}, harness::execute(program, {}, {}));
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_EQ(harness::filecontents(out.get()), expected::output());
    EXPECT_EQ(harness::filecontents(err.get()), "");
}

#endif

}  // namespace
