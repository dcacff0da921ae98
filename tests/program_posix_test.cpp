// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The real program, started as a user would start it, on POSIX kernel
// objects: seqpacket sockets, pipes, pseudo-terminals, /dev/full, closed
// descriptors and file-size limits, in a forked child.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#if defined(__linux__)
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#endif

#include <gtest/gtest.h>

#include "capture.hpp"
#include "expected.hpp"
#include "harness.hpp"

namespace {

const char* const program = LINKEDLISTDEMO_PROGRAM;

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
        case output::file: return harness::readfilewhilerunning(running, writer.get(), most);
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

    harness::child running = harness::startchild(
        {in, run.out == output::terminal ? tty.slave.get() : out.writer.get(), err.get()},
        harness::execute(program, run.arguments, {}));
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
    ::testing::Values(condition{"WritesSeenOneByOne", {}, input::empty, output::socket},
                      condition{"ToAPipe", {}, input::empty, output::pipe},
                      condition{"ToAFile", {}, input::empty, output::file},
                      condition{"ToATerminal", {}, input::empty, output::terminal},
                      condition{
                          "WithArguments", {"--help", "-", "", "3"}, input::empty, output::socket},
                      condition{"StandardInputClosed", {}, input::closed, output::socket},
                      condition{"StandardInputATerminal", {}, input::terminal, output::socket}),
    capture::byname());

enum class device { full, closed, pipewithoutreader, limitedfile, stalledreader };

struct failing {
    const char* name;
    device out;
    rlim_t limit;        // the file-size limit, for a limited file
    const char* report;  // standard error, whole; none where every write got through
};

void PrintTo(const failing& run, std::ostream* out) {
    *out << run.name;
}

class FailingOutput : public ::testing::TestWithParam<failing> {};

constexpr const char* textreport =
    "\nraised DEVICE_ERROR : text not completely written to standard output\n";
constexpr const char* terminatorreport =
    "\nraised PROGRAM_ERROR : line terminator not written to standard output\n";
constexpr const char* loneterminatorreport =
    "\nraised DEVICE_ERROR : line terminator not written to standard output\n";

#if defined(__linux__)
// A datagram socket whose reader takes nothing until its queue is full, so
// that the next write, the lone line feed after the list 1, 2, 3, waits
// and fails when its time is up; the reader then empties the queue before
// the end of the run's own line feed runs out of time, so that it gets
// through. The queue of a Unix socket that the writer is connected to, and
// that is not connected back, holds net.unix.max_dgram_qlen datagrams and
// one more: Linux's default of 10 puts that line feed at write 12. The
// reader is bound to a name of its own in Linux's abstract namespace.
struct stalledreader {
    static constexpr std::size_t queued = 11;        // writes before the line feed
    static constexpr std::size_t queuedbytes = 338;  // their bytes
    static constexpr int timeoutms = 300;            // of each write that waits

    descriptor reader;
    descriptor writer;

    stalledreader() {
        reader = descriptor(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        writer = descriptor(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        const std::string abstract = "linkedlistdemo-stalled-" + std::to_string(::getpid());
        std::copy(abstract.begin(), abstract.end(), std::next(std::begin(name.sun_path)));
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + abstract.size());
        const timeval timeout{0, static_cast<suseconds_t>(timeoutms) * 1000};
        // The socket calls take any address as a sockaddr.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
        if (::bind(reader.get(), reinterpret_cast<const sockaddr*>(&name), length) != 0 ||
            ::connect(writer.get(), reinterpret_cast<const sockaddr*>(&name), length) != 0 ||
            ::setsockopt(writer.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0) {
            ADD_FAILURE() << "no datagram socket: " << std::strerror(errno);
        }
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    }

    // What the child wrote: waits until the queue is full, gives the line
    // feed its time to fail and half the next one's, then empties it.
    std::vector<std::string> take(harness::child& running) const {
        std::ifstream setting("/proc/sys/net/unix/max_dgram_qlen");
        std::size_t length = 0;
        setting >> length;
        EXPECT_EQ(length + 1, queued) << "net.unix.max_dgram_qlen is not Linux's default";
        for (int waited = 0; !full(); waited += 10) {
            if (waited > 10000 || running.ended()) {
                ADD_FAILURE() << "the queue did not fill";
                return {};
            }
            ::poll(nullptr, 0, 10);
        }
        ::poll(nullptr, 0, timeoutms * 3 / 2);
        std::vector<std::string> taken = harness::messages(reader.get());
        static_cast<void>(running.wait());
        for (std::string& later : harness::messages(reader.get())) {
            taken.push_back(std::move(later));
        }
        return taken;
    }

    // Whether the reader's queue is full: then the writer cannot write.
    [[nodiscard]] bool full() const {
        pollfd writable{writer.get(), POLLOUT, 0};
        return ::poll(&writable, 1, 0) == 0;
    }
};
#endif

// A failed write stops the run with status 1 and the report; a file whose
// limit the whole output just fits is no failure.
TEST_P(FailingOutput, EndsWithTheReportInOneWriteAndItsStatus) {
    const failing& run = GetParam();
    descriptor out;
#if defined(__linux__)
    std::optional<stalledreader> stalled;
#endif
    switch (run.out) {
    case device::full:
#if defined(__linux__)
        out = harness::openpath("/dev/full", O_WRONLY);
#endif
        break;
    case device::closed: break;
    case device::pipewithoutreader: out = harness::makepipe().second; break;
    case device::limitedfile: out = harness::temporaryfile(); break;
    case device::stalledreader:
#if defined(__linux__)
        // The reader looks at the writer's end too, to see the queue full.
        stalled.emplace();
        out = descriptor(::fcntl(stalled->writer.get(), F_DUPFD_CLOEXEC, 0));
#endif
        break;
    }
    // Standard error keeps each write apart: the report is one write.
    const auto [reports, err] = harness::seqpacketpair();

    harness::child running = harness::startchild({-1, out.get(), err.get(), run.limit},
                                                 harness::execute(program, {}, {}));
    std::vector<std::string> written;
#if defined(__linux__)
    if (stalled) {
        written = stalled->take(running);
    }
#endif
    const std::string outcome = running.wait();

    const bool failed = run.report != nullptr;
    EXPECT_EQ(outcome, failed ? "exit 1" : "exit 0");
    std::vector<std::string> reported = harness::messages(reports.get());
#if defined(LINKEDLISTDEMO_COVERAGE)
    // Under the file-size limit, a coverage build's profile cannot be
    // written at the exit, and the coverage runtime says so after the
    // program's own report: only its lines are left out.
    if (run.out == device::limitedfile) {
        reported.erase(std::remove_if(reported.begin(), reported.end(),
                                      [](const std::string& said) {
                                          return said.rfind("libgcov profiling error:", 0) == 0 ||
                                                 said.rfind("profiling:", 0) == 0;
                                      }),
                       reported.end());
    }
#endif
    EXPECT_EQ(reported, failed ? std::vector<std::string>{run.report} : std::vector<std::string>{});
    if (run.out == device::limitedfile) {
        // Everything up to the limit got through, and nothing after it.
        EXPECT_EQ(harness::filecontents(out.get()), expected::output().substr(0, run.limit));
    }
#if defined(__linux__)
    if (run.out == device::stalledreader) {
        // Every write before the failed line feed, then the end of the run's
        // own, which completes that line: the list 1, 2, 3.
        EXPECT_EQ(written.size(), stalledreader::queued + 1);
        std::string text;
        for (const std::string& write : written) {
            text += write;
        }
        EXPECT_EQ(text, expected::output().substr(0, stalledreader::queuedbytes + 1));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FailingOutput,
    ::testing::Values(
        failing{"Closed", device::closed, RLIM_INFINITY, textreport},
        failing{"ReaderGone", device::pipewithoutreader, RLIM_INFINITY, textreport},
        failing{"ShortFirstLine", device::limitedfile, 100, textreport},
        failing{"FullBeforeAListLine", device::limitedfile, 174, textreport},
        failing{"ShortInTheMiddleOfAListLine", device::limitedfile, 190, terminatorreport},
        failing{"FullBeforeTheLastTerminator", device::limitedfile, 370, terminatorreport},
        failing{"TheLastTerminatorJustFits", device::limitedfile, 371, nullptr}),
    capture::byname());

#if defined(__linux__)
// Linux's alone: a device that refuses every write, /dev/full; and a lone
// line feed that fails once, on a queue as long as Linux's, while the end
// of the run's own gets through.
INSTANTIATE_TEST_SUITE_P(LinuxDevices, FailingOutput,
                         ::testing::Values(failing{"DeviceFull", device::full, RLIM_INFINITY,
                                                   textreport},
                                           failing{"ALoneLineFeedFailsOnce", device::stalledreader,
                                                   RLIM_INFINITY, loneterminatorreport}),
                         capture::byname());
#endif

}  // namespace
