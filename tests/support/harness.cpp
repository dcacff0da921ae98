// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "harness.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int checked(int result, const char* what) {
    if (result < 0) {
        fail(what);
    }
    return result;
}

}  // namespace

descriptor& descriptor::operator=(descriptor&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

descriptor::~descriptor() {
    close();
}

void descriptor::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

namespace {

// Both ends of a pair, closed in a child once it executes another program:
// only its standard descriptors are meant for it. Plain POSIX, since a
// descriptor is created without the flag there.
std::pair<descriptor, descriptor> closedonexec(std::array<int, 2> ends) {
    std::pair<descriptor, descriptor> pair{descriptor(ends[0]), descriptor(ends[1])};
    checked(::fcntl(ends[0], F_SETFD, FD_CLOEXEC), "fcntl");
    checked(::fcntl(ends[1], F_SETFD, FD_CLOEXEC), "fcntl");
    return pair;
}

}  // namespace

#if defined(__linux__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
const int messagekind = SOCK_SEQPACKET;
#else
const int messagekind = SOCK_DGRAM;
#endif

std::pair<descriptor, descriptor> messagepair() {
    std::array<int, 2> ends{};
    checked(::socketpair(AF_UNIX, messagekind, 0, ends.data()), "socketpair");
    return closedonexec(ends);
}

std::pair<descriptor, descriptor> makepipe() {
    std::array<int, 2> ends{};
    checked(::pipe(ends.data()), "pipe");
    return closedonexec(ends);
}

descriptor temporaryfile() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                       "/linkedlistdemo-test-XXXXXX";
    descriptor file(checked(::mkstemp(path.data()), "mkstemp"));
    checked(::unlink(path.c_str()), "unlink");
    checked(::fcntl(file.get(), F_SETFD, FD_CLOEXEC), "fcntl");
    return file;
}

descriptor openpath(const char* path, int flags) {
    return descriptor(checked(::open(path, flags | O_CLOEXEC), path));
}

std::string filecontents(int fd) {
    std::string contents;
    std::array<char, 4096> buffer{};
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (count < 0) {
            fail("pread");
        }
        if (count == 0) {
            return contents;
        }
        contents.append(buffer.data(), static_cast<std::size_t>(count));
        offset += count;
    }
}

std::vector<std::string> messages(int fd) {
    // Once the peer has gone, a read of 0 bytes is the end of the stream too,
    // and an empty message would look just like it.
    pollfd peer{fd, POLLIN, 0};
    checked(::poll(&peer, 1, 0), "poll");
    if ((peer.revents & POLLHUP) != 0) {
        throw std::logic_error("messages: the peer has gone, so an empty write would be lost");
    }
    std::vector<std::string> received;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return received;
        }
        if (count < 0) {
            fail("recv");
        }
        received.emplace_back(buffer.data(), static_cast<std::size_t>(count));
    }
}

child::~child() {
    if (pid_ > 0 && outcome_.empty()) {
        kill();
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

namespace {

// How a child ended, from waitpid's status.
std::string outcomeof(int status) {
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

std::string child::wait() {
    if (!outcome_.empty()) {
        return outcome_;
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid");
        }
    }
    outcome_ = outcomeof(status);
    return outcome_;
}

bool child::ended() {
    if (!outcome_.empty()) {
        return true;
    }
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped < 0 && errno != EINTR) {
        fail("waitpid");
    }
    if (reaped == pid_) {
        outcome_ = outcomeof(status);
    }
    return !outcome_.empty();
}

void child::kill(int signal) {
    if (pid_ > 0 && outcome_.empty()) {
        ::kill(pid_, signal);
    }
}

child startchild(const childsetup& setup, const std::function<int()>& body) {
    const pid_t pid = checked(::fork(), "fork");
    if (pid == 0) {
        // Move the sources out of the way first: any of them may be 0, 1 or 2.
        std::array<int, 3> sources{setup.in, setup.out, setup.err};
        for (int& source : sources) {
            if (source >= 0 && (source = ::fcntl(source, F_DUPFD_CLOEXEC, 10)) < 0) {
                ::_exit(unstarted);
            }
        }
        for (int target = 0; target < 3; ++target) {
            const int source = sources.at(static_cast<std::size_t>(target));
            if (source < 0) {
                ::close(target);
            } else if (::dup2(source, target) < 0) {
                ::_exit(unstarted);
            }
        }
        // The test runner may ignore these; the child must not inherit that.
        static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
        static_cast<void>(std::signal(SIGXFSZ, SIG_DFL));
        const rlimit limit{setup.filesizelimit, setup.filesizelimit};
        if (setup.filesizelimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) < 0) {
            ::_exit(unstarted);
        }
        // Whatever happens in the body, the child ends here: an exception
        // that reached the test runner would go on running its tests in
        // the child.
        int status = thrown;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    return child(pid);
}

std::string inchild(const childsetup& setup, const std::function<int()>& body) {
    return startchild(setup, body).wait();
}

std::string received::text() const {
    std::string whole;
    for (const std::string& part : parts) {
        whole += part;
    }
    return whole;
}

received readwhilerunning(child& running, int fd, std::size_t most) {
    int type = 0;
    socklen_t length = sizeof type;
    const bool message =
        ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == messagekind;
    // A terminal's last bytes may reach its master after the child has ended;
    // only EIO, once its other side is closed, says that there is no more.
    const bool terminal = ::isatty(fd) != 0;
    const int flags = checked(::fcntl(fd, F_GETFL), "fcntl");
    checked(::fcntl(fd, F_SETFL, flags | O_NONBLOCK), "fcntl");

    received got;
    std::size_t total = 0;
    std::array<char, 8192> buffer{};
    for (bool ended = false;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0 || (count == 0 && message)) {
            got.parts.emplace_back(buffer.data(), static_cast<std::size_t>(count));
            total += static_cast<std::size_t>(count);
            if (total > most) {
                got.toomuch = true;
                running.kill();
                break;
            }
            continue;
        }
        if (count == 0 || errno == EIO) {
            break;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            fail("read");
        }
        if (ended && !terminal) {
            break;
        }
        // A child's end wakes nothing that poll can wait for in plain POSIX,
        // so the wait for more output is bounded and the child looked at
        // after it; the read that follows takes what came before the end.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, ended ? -1 : 10) < 0 && errno != EINTR) {
            fail("poll");
        }
        ended = ended || running.ended();
    }
    checked(::fcntl(fd, F_SETFL, flags), "fcntl");
    return got;
}

received readfilewhilerunning(child& running, int fd, std::size_t most) {
    for (;;) {
        // Whether it has ended first: what the file holds then is all.
        const bool ended = running.ended();
        struct stat file {};
        checked(::fstat(fd, &file), "fstat");
        if (static_cast<std::size_t>(file.st_size) > most) {
            running.kill();
            return {{filecontents(fd).substr(0, most + 1)}, true};
        }
        if (ended) {
            return {{filecontents(fd)}, false};
        }
        if (::poll(nullptr, 0, 10) < 0 && errno != EINTR) {
            fail("poll");
        }
    }
}

std::function<int()> execute(std::string path, std::vector<std::string> arguments,
                             std::vector<std::string> environment) {
    // A program built for another machine starts through its emulator.
    std::vector<std::string> command;
    // Its words are joined with "|"; none for a native build.
    constexpr const char* words = LINKEDLISTDEMO_EMULATOR;
    const std::string_view emulator = words;
    for (std::size_t start = 0; start < emulator.size();) {
        const std::size_t end = std::min(emulator.find('|', start), emulator.size());
        command.emplace_back(emulator.substr(start, end - start));
        start = end + 1;
    }
    command.push_back(std::move(path));
    command.insert(command.end(), arguments.begin(), arguments.end());
    return [command = std::move(command), environment = std::move(environment)]() mutable {
        std::vector<char*> argv;
        for (std::string& word : command) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        ::execve(argv.front(), argv.data(), envp.data());
        return 127;
    };
}

}  // namespace harness
