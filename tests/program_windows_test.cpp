// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The real program, started as a user would start it, on Windows objects:
// files, pipes and named pipes handed to it by CreateProcess.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "capture.hpp"
#include "expected.hpp"

namespace {

const char* const program = LINKEDLISTDEMO_PROGRAM;

// The program's own path, as Windows names it: Wine shows the Linux file
// system as drive Z:.
std::string windowspath(std::string path) {
    if (!path.empty() && path.front() == '/') {
        path.insert(0, "Z:");
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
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
        case device::file: handle_ = capture::temporaryfile(); break;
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
            text = capture::contents(handle_);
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
    // Each line feed with a carriage return before it.
    EXPECT_EQ(ran.out.size(), expected::outputsize() + expected::lines.size());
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

// Each write of a complete run in turn fails, as the POSIX suite's cases of
// the same names do: the reader of a pipe takes the writes before it, then
// closes. A message-mode pipe whose inbound quota is one byte holds no
// write: each write waits until it has been read. So the failed write, and
// every write after it, fails: where the writes before left a line
// unfinished, or the failed one is the end's own line terminator, the
// end's terminator is the write that the report tells of.
class ReaderCloses : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReaderCloses, StopsTheRunAtThatWriteWithTheReport) {
    const std::size_t failed = GetParam();
    const std::size_t read = failed - 1;
    const char* const name = R"(\\.\pipe\linkedlistdemo-closing)";
    HANDLE reader = ::CreateNamedPipeA(name, PIPE_ACCESS_INBOUND,
                                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 0,
                                       1, 0, nullptr);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE writer = ::CreateFileA(name, GENERIC_WRITE, 0, &inherit, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    HANDLE err = capture::temporaryfile();
    HANDLE process = startprogram("", writer, err);
    ::CloseHandle(writer);
    ASSERT_NE(process, nullptr);

    std::vector<std::string> received;
    std::array<char, 8192> buffer{};
    DWORD count = 0;
    while (received.size() < read &&
           ::ReadFile(reader, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) !=
               0) {
        received.emplace_back(buffer.data(), count);
    }
    ::CloseHandle(reader);
    const int status = finish(process);

    std::vector<std::string> writes;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < read; ++i) {
        const std::string write = expected::output().substr(offset, expected::writesizes.at(i));
        writes.push_back(capture::ontextdevice(write));
        offset += write.size();
    }
    EXPECT_EQ(received, writes);
    EXPECT_EQ(status, 1);
    const bool terminatorfails =
        expected::unfinishedbefore(failed) || expected::isendsterminator(failed);
    EXPECT_EQ(capture::contents(err), terminatorfails ? terminatorreport : textreport);
    ::CloseHandle(err);
}

INSTANTIATE_TEST_SUITE_P(Writes, ReaderCloses,
                         ::testing::Range<std::size_t>(1, expected::writesizes.size() + 1),
                         [](const ::testing::TestParamInfo<std::size_t>& write) {
                             return expected::writename(write.param);
                         });

}  // namespace
