// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The real program, started as a user would start it, on POSIX kernel
// objects: message sockets, pipes, pseudo-terminals, /dev/full, closed
// descriptors and file-size limits, in a forked child.
#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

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
        case output::socket: std::tie(reader, writer) = harness::messagepair(); break;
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

enum class device { full, closed, pipewithoutreader, limitedfile };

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

// A failed write stops the run with status 1 and the report; a file whose
// limit the whole output just fits is no failure.
TEST_P(FailingOutput, EndsWithTheReportInOneWriteAndItsStatus) {
    const failing& run = GetParam();
    descriptor out;
    switch (run.out) {
    case device::full:
#if defined(__linux__)
        out = harness::openpath("/dev/full", O_WRONLY);
#endif
        break;
    case device::closed: break;
    case device::pipewithoutreader: out = harness::makepipe().second; break;
    case device::limitedfile: out = harness::temporaryfile(); break;
    }
    // Standard error keeps each write apart: the report is one write.
    const auto [reports, err] = harness::messagepair();

    harness::child running = harness::startchild({-1, out.get(), err.get(), run.limit},
                                                 harness::execute(program, {}, {}));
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
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FailingOutput,
    ::testing::Values(
        failing{"Closed", device::closed, RLIM_INFINITY, textreport},
        failing{"ReaderGone", device::pipewithoutreader, RLIM_INFINITY, textreport},
        failing{"ShortFirstLine", device::limitedfile, 100, textreport},
        // Write 3 is the first value of the first list, write 4 its second.
        failing{"FullBeforeAListLine", device::limitedfile, expected::writtenbefore(3), textreport},
        failing{"ShortInTheMiddleOfAListLine", device::limitedfile, expected::writtenbefore(4) + 5,
                terminatorreport},
        // Write 14 is the end's line terminator.
        failing{"FullBeforeTheLastTerminator", device::limitedfile, expected::writtenbefore(14),
                terminatorreport},
        failing{"TheLastTerminatorJustFits", device::limitedfile, expected::outputsize(), nullptr}),
    capture::byname());

// The program whose one write to standard output, counted from 1, fails
// without writing: its own objects, linked with a stand-in for the C
// library's write (tests/support/failingwrite.cpp).
const char* const failingwrite = LINKEDLISTDEMO_FAILINGWRITE;

// Each write of a complete run in turn fails, and the run stops there with
// status 1 and the report of that kind of write. Standard output keeps every
// write before it, and then the end's own line terminator where those left
// a line unfinished, unless that terminator, the last write, is the one that
// failed. A lone line feed before it is a lone terminator; any other write
// is a text, a line or a number field.
class EachWrite : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EachWrite, StopsTheRunWithTheReportOfItsKind) {
    const std::size_t failed = GetParam();
    const auto [writes, out] = harness::messagepair();
    const auto [reports, err] = harness::messagepair();
    harness::child running = harness::startchild(
        {-1, out.get(), err.get(), RLIM_INFINITY},
        harness::execute(failingwrite, {},
                         {"LINKEDLISTDEMO_FAILING_WRITE=" + std::to_string(failed)}));
    EXPECT_EQ(running.wait(), "exit 1");

    const bool last = expected::isendsterminator(failed);
    std::string kept = expected::output().substr(0, expected::writtenbefore(failed));
    std::vector<std::size_t> sizes(
        expected::writesizes.begin(),
        expected::writesizes.begin() + static_cast<std::ptrdiff_t>(failed - 1));
    if (!last && expected::unfinishedbefore(failed)) {
        kept += '\n';
        sizes.push_back(1);
    }
    std::string text;
    std::vector<std::size_t> written;
    for (const std::string& write : harness::messages(writes.get())) {
        text += write;
        written.push_back(write.size());
    }
    EXPECT_EQ(text, kept);
    EXPECT_EQ(written, sizes);

    const bool lone = expected::write(failed) == "\n";
    EXPECT_EQ(harness::messages(reports.get()),
              std::vector<std::string>{last   ? terminatorreport
                                       : lone ? loneterminatorreport
                                              : textreport});
}

INSTANTIATE_TEST_SUITE_P(Writes, EachWrite,
                         ::testing::Range<std::size_t>(1, expected::writesizes.size() + 1),
                         [](const ::testing::TestParamInfo<std::size_t>& write) {
                             return expected::writename(write.param);
                         });

// The stand-in is the program but for the write it is told to fail: told
// none, on a pipe whose reader has gone, it fails and reports as the
// program does, with its set-up, rather than dying of SIGPIPE.
TEST(FailingWriteStandIn, KeepsTheProgramsSetUp) {
    const descriptor out = harness::makepipe().second;
    const auto [reports, err] = harness::messagepair();
    harness::child running = harness::startchild({-1, out.get(), err.get(), RLIM_INFINITY},
                                                 harness::execute(failingwrite, {}, {}));
    EXPECT_EQ(running.wait(), "exit 1");
    EXPECT_EQ(harness::messages(reports.get()), std::vector<std::string>{textreport});
}

#if defined(__linux__)
// Linux's alone: a device that refuses every write, /dev/full.
INSTANTIATE_TEST_SUITE_P(LinuxDevices, FailingOutput,
                         ::testing::Values(failing{"DeviceFull", device::full, RLIM_INFINITY,
                                                   textreport}),
                         capture::byname());
#endif

}  // namespace
