// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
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

// An anonymous pipe whose write end alone can be inherited.
struct pipeends {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
};

pipeends makepipe() {
    pipeends made;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    ::CreatePipe(&made.reader, &made.writer, &inherit, 0);
    ::SetHandleInformation(made.reader, HANDLE_FLAG_INHERIT, 0);
    return made;
}

// Starts the program as a console does when its output is redirected: the
// given standard handles, standard input on the null device, nothing of this
// C runtime's descriptors passed on. Returns its process, or nullptr.
HANDLE startprogram(const std::string& arguments, HANDLE out, HANDLE err) {
    HANDLE in = readonlynull();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    std::string commandline = "\"" + windowspath(program) + "\" " + arguments;
    PROCESS_INFORMATION started{};
    const bool created = ::CreateProcessA(nullptr, commandline.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &started) != 0;
    ::CloseHandle(in);
    if (!created) {
        return nullptr;
    }
    ::CloseHandle(started.hThread);
    return started.hProcess;
}

// Waits for the program to end and returns its exit status.
int finish(HANDLE process) {
    ::WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process, &status);
    ::CloseHandle(process);
    return static_cast<int>(status);
}

// Reads a pipe until its last writer has gone. A byte past the most that can
// be right ends the program at once and fails the test.
std::string readpipe(HANDLE reader, HANDLE process, std::size_t most) {
    std::string text;
    std::array<char, 4096> buffer{};
    DWORD count = 0;
    while (::ReadFile(reader, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) !=
           0) {
        text.append(buffer.data(), count);
        if (text.size() > most) {
            ::TerminateProcess(process, 99);
            ADD_FAILURE() << "the program wrote more than its " << most << " bytes";
            break;
        }
    }
    ::CloseHandle(reader);
    return text;
}

// Where a run's standard output or standard error goes.
enum class device { file, pipe, readonly, none };

struct winrun {
    const char* name;
    std::string arguments;
    device out;
    device err;
};

void PrintTo(const winrun& run, std::ostream* out) {
    *out << run.name;
}

// One of the program's standard handles, on a device, and what reached it.
class endpoint {
public:
    explicit endpoint(device kind) : kind_(kind) {
        switch (kind_) {
        case device::file: handle_ = inheritablefile(); break;
        case device::pipe: {
            const pipeends ends = makepipe();
            handle_ = ends.writer;
            reader_ = ends.reader;
            break;
        }
        case device::readonly: handle_ = readonlynull(); break;
        case device::none: handle_ = INVALID_HANDLE_VALUE; break;
        }
    }
    endpoint(const endpoint&) = delete;
    endpoint& operator=(const endpoint&) = delete;
    ~endpoint() {
        close(handle_);
        close(reader_);
    }

    // What the program is given.
    [[nodiscard]] HANDLE handle() const { return handle_; }

    // Once the program has started, a pipe's write end is the program's
    // alone, so that the pipe ends when the program does; its output is read
    // while it runs.
    void readwhilerunning(HANDLE process, std::size_t most) {
        if (kind_ == device::pipe) {
            close(handle_);
            text = readpipe(reader_, process, most);
            reader_ = nullptr;
        }
    }

    // A file is read once the program has ended.
    void readafterwards() {
        if (kind_ == device::file) {
            text = contents(handle_);
        }
    }

    std::string text;

private:
    static void close(HANDLE& handle) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
        }
        handle = nullptr;
    }

    device kind_;
    HANDLE handle_ = nullptr;
    HANDLE reader_ = nullptr;
};

// Runs the program with its standard output and error on the given devices
// and returns what reached them.
capture::captured run(const winrun& how) {
    const std::size_t most = capture::ontextdevice(expected::output()).size();
    endpoint out(how.out);
    endpoint err(how.err);
    capture::captured ran{-1, "", ""};
    HANDLE process = startprogram(how.arguments, out.handle(), err.handle());
    if (process == nullptr) {
        return ran;
    }
    out.readwhilerunning(process, most);
    err.readwhilerunning(process, most);
    ran.status = finish(process);
    out.readafterwards();
    err.readafterwards();
    ran.out = out.text;
    ran.err = err.text;
    return ran;
}

class CompleteRun : public ::testing::TestWithParam<winrun> {};

TEST_P(CompleteRun, WritesTheEightLinesWithCarriageReturnAndLineFeed) {
    const capture::captured ran = run(GetParam());
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, capture::ontextdevice(expected::output()));
    EXPECT_EQ(ran.out.size(), 379U);
    EXPECT_EQ(ran.err, "");
}

INSTANTIATE_TEST_SUITE_P(Conditions, CompleteRun,
                         ::testing::Values(winrun{"ToAFile", "", device::file, device::file},
                                           winrun{"ToAPipe", "", device::pipe, device::file},
                                           winrun{"WithArguments", "--help - 3", device::file,
                                                  device::pipe}),
                         capture::byname());

constexpr const char* textreport =
    "\r\nraised DEVICE_ERROR : text not completely written to standard output\r\n";
constexpr const char* terminatorreport =
    "\r\nraised PROGRAM_ERROR : line terminator not written to standard output\r\n";

class FailingOutput : public ::testing::TestWithParam<winrun> {};

TEST_P(FailingOutput, StopsTheRunWithTheReportAndStatusOne) {
    const capture::captured ran = run(GetParam());
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, textreport);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FailingOutput,
    ::testing::Values(winrun{"ReadOnly", "", device::readonly, device::file},
                      winrun{"ReportToAPipe", "", device::readonly, device::pipe},
                      winrun{"NoStandardOutput", "", device::none, device::file}),
    capture::byname());

struct closing {
    const char* name;
    std::size_t read;    // the writes the reader takes before it closes
    const char* report;  // standard error, whole
};

void PrintTo(const closing& run, std::ostream* out) {
    *out << run.name;
}

class ReaderCloses : public ::testing::TestWithParam<closing> {};

// A message-mode pipe whose inbound quota is one byte holds no write: each
// write waits until it has been read. So once the reader has taken its
// writes and closed, the next write fails.
TEST_P(ReaderCloses, StopsTheRunAtTheNextWriteWithTheReport) {
    const char* const name = R"(\\.\pipe\linkedlistdemo-closing)";
    HANDLE reader = ::CreateNamedPipeA(name, PIPE_ACCESS_INBOUND,
                                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 0,
                                       1, 0, nullptr);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE writer = ::CreateFileA(name, GENERIC_WRITE, 0, &inherit, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    HANDLE err = inheritablefile();
    HANDLE process = startprogram("", writer, err);
    ::CloseHandle(writer);
    ASSERT_NE(process, nullptr);

    std::vector<std::string> received;
    std::array<char, 8192> buffer{};
    DWORD count = 0;
    while (received.size() < GetParam().read &&
           ::ReadFile(reader, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) !=
               0) {
        received.emplace_back(buffer.data(), count);
    }
    ::CloseHandle(reader);
    const int status = finish(process);

    std::vector<std::string> writes;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < GetParam().read; ++i) {
        const std::string write = expected::output().substr(offset, expected::writesizes.at(i));
        writes.push_back(capture::ontextdevice(write));
        offset += write.size();
    }
    EXPECT_EQ(received, writes);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(contents(err), GetParam().report);
    ::CloseHandle(err);
}

INSTANTIATE_TEST_SUITE_P(
    WritesRead, ReaderCloses,
    ::testing::Values(closing{"None", 0, textreport}, closing{"TheFirstLine", 1, textreport},
                      closing{"UpToAListLine", 2, textreport},
                      closing{"UpToTheMiddleOfAListLine", 3, terminatorreport},
                      closing{"UpToTheLastLine", 12, textreport},
                      closing{"AllButTheLastTerminator", 13, terminatorreport}),
    capture::byname());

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

// The most a complete run writes; a reader stops at the first byte past it.
constexpr std::size_t most = expected::outputsize();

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

    // A file cannot be read as it grows: its size limit stops the child at
    // the first byte too many instead.
    [[nodiscard]] rlim_t limit() const { return kind == output::file ? most + 1 : RLIM_INFINITY; }

    // Everything written, read while the child runs and up to one byte past
    // the most that can be right. The child's end of a pipe or terminal must
    // be the child's alone by then, so that the output ends with it.
    harness::received written(harness::child& running) {
        switch (kind) {
        case output::socket:
            // The writer stays open here, so that an empty write shows.
            return harness::readwhilerunning(running, reader.get(), most);
        case output::pipe:
            writer.close();
            return harness::readwhilerunning(running, reader.get(), most);
        case output::file: {
            static_cast<void>(running.wait());
            harness::received got{{harness::filecontents(writer.get())}, false};
            got.toomuch = got.parts.front().size() > most;
            return got;
        }
        case output::terminal: return harness::readwhilerunning(running, terminalmaster, most);
        }
        return {};
    }
};

class CompleteRun : public ::testing::TestWithParam<condition> {};

TEST_P(CompleteRun, WritesTheEightLinesAndNothingElse) {
    const condition& run = GetParam();
    const bool needsterminal = run.in == input::terminal || run.out == output::terminal;
    terminal tty = needsterminal ? openterminal() : terminal{};
    if (needsterminal && tty.slave.get() < 0) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    const descriptor empty = harness::openpath("/dev/null", O_RDONLY);
    const int in = run.in == input::empty      ? empty.get()
                   : run.in == input::terminal ? tty.slave.get()
                                               : -1;
    sink out(run.out, tty);
    const descriptor err = harness::temporaryfile();

    harness::child running =
        harness::startchild({in, run.out == output::terminal ? tty.slave.get() : out.writer.get(),
                             err.get(), out.limit()},
                            harness::execute(program, run.arguments, run.environment));
    tty.slave.close();

    const harness::received written = out.written(running);
    ASSERT_FALSE(written.toomuch) << "the program wrote more than its " << most << " bytes";
    EXPECT_EQ(running.wait(), "exit 0");
    EXPECT_EQ(written.text(), expected::output());
    EXPECT_EQ(written.text().size(), 371U);
    EXPECT_EQ(harness::filecontents(err.get()), "");
    if (run.out == output::socket) {
        std::vector<std::size_t> sizes;
        for (const std::string& write : written.parts) {
            sizes.push_back(write.size());
        }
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
