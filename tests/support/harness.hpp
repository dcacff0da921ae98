// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Real POSIX kernel objects for the tests: descriptors, sockets, pipes, files
// and child processes.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace harness {

// A file descriptor that closes itself.
class descriptor {
public:
    descriptor() = default;
    explicit descriptor(int fd) : fd_(fd) {}
    descriptor(descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept;
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor();

    [[nodiscard]] int get() const { return fd_; }
    void close();

private:
    int fd_ = -1;
};

// A socket pair that keeps each write to one end as one message at the
// other, so the messages show exactly how the bytes were split: the socket
// type is messagekind.
std::pair<descriptor, descriptor> messagepair();

// SOCK_SEQPACKET where AF_UNIX has it (Linux and the BSDs); elsewhere, as on
// macOS, SOCK_DGRAM, whose AF_UNIX form keeps the boundaries too and is
// reliable.
extern const int messagekind;

// A pipe: read end first.
std::pair<descriptor, descriptor> makepipe();

// An anonymous regular file, open for reading and writing, in TMPDIR (or
// /tmp), already unlinked.
descriptor temporaryfile();

// Opens a path such as /dev/null or /dev/full.
descriptor openpath(const char* path, int flags);

// Everything in a regular file, from its start.
std::string filecontents(int fd);

// The messages waiting on a message socket, read while its peer is still
// open: a read of 0 bytes is then an empty message, kept as an empty string,
// never the end of the stream. Throws std::logic_error if the peer is gone.
std::vector<std::string> messages(int fd);

// How a child process starts. A descriptor of -1 leaves that standard
// descriptor closed in the child.
struct childsetup {
    int in = -1;
    int out = -1;
    int err = -1;
    rlim_t filesizelimit = RLIM_INFINITY;
};

// A child process started by startchild. One that has not been waited for
// is killed and reaped when it goes, so that no test leaves one behind.
class child {
public:
    explicit child(int pid) : pid_(pid) {}
    child(child&& other) noexcept
        : pid_(std::exchange(other.pid_, -1)), outcome_(std::move(other.outcome_)) {}
    child& operator=(child&&) = delete;
    child(const child&) = delete;
    child& operator=(const child&) = delete;
    ~child();

    // Whether the child has ended, without waiting: an ended child is
    // reaped here, and wait then returns how it ended.
    bool ended();

    // Waits for the child and returns how it ended: "exit N" or "signal N".
    std::string wait();

    // Sends the child the signal; SIGKILL ends it at once.
    void kill(int signal = SIGKILL);

private:
    int pid_ = -1;
    std::string outcome_;
};

// The statuses of a child whose body did not run, or threw.
inline constexpr int unstarted = 125;
inline constexpr int thrown = 124;

// Forks a child with the given standard descriptors, the default dispositions
// of SIGPIPE and SIGXFSZ and the file-size limit; the child runs body and
// exits with what it returns: with unstarted when its set-up failed, and with
// thrown when body threw.
child startchild(const childsetup& setup, const std::function<int()>& body);

// Runs body in a child as startchild does, waits for it and returns how it
// ended.
std::string inchild(const childsetup& setup, const std::function<int()>& body);

// What a child wrote to a pipe, a message socket or a terminal.
struct received {
    std::vector<std::string> parts;  // each read; on a message socket, each write
    bool toomuch = false;            // more came than the most that can be right

    [[nodiscard]] std::string text() const;
};

// Reads fd while the child runs, until its output ends: the end of the
// stream, a terminal's other side gone (EIO), or on a pipe or socket nothing
// left once the child has ended. A write of 0 bytes on a message socket is
// kept as an empty part. One byte past most ends the child and the reading,
// with toomuch set: the child never outruns the reader.
received readwhilerunning(child& running, int fd, std::size_t most);

// Reads the regular file at fd, which the child writes to, once the child
// has ended, and looks at its size every 10 ms while it runs: past most
// bytes, it ends the child and the reading, with toomuch set. The file has
// no size limit, which would limit every other file that the child writes.
received readfilewhilerunning(child& running, int fd, std::size_t most);

// A body for inchild that replaces the child with the program at path, run
// through the build's emulator where the program is for another machine.
std::function<int()> execute(std::string path, std::vector<std::string> arguments,
                             std::vector<std::string> environment);

}  // namespace harness
