// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "capture.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "harness.hpp"
#endif

namespace capture {

namespace {

#ifdef _WIN32

int duplicate(int fd) {
    return ::_dup(fd);
}
int openreadonly() {
    return ::_open("NUL", _O_RDONLY);
}
void redirect(int from, int to) {
    ::_dup2(from, to);
}
void closefd(int fd) {
    ::_close(fd);
}

// Reads every message left in a message-mode pipe whose writers are gone.
std::vector<std::string> messages(HANDLE pipe) {
    std::vector<std::string> received;
    std::array<char, 8192> buffer{};
    DWORD count = 0;
    while (::ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) !=
           0) {
        received.emplace_back(buffer.data(), count);
    }
    return received;
}

#else

int duplicate(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}
int openreadonly() {
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}
void redirect(int from, int to) {
    ::dup2(from, to);
}
void closefd(int fd) {
    ::close(fd);
}

#endif

// Everything in a file, from its start.
std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    std::array<char, 4096> buffer{};
    for (std::size_t count = 0; (count = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
        text.append(buffer.data(), count);
    }
    return text;
}

// Points a standard descriptor elsewhere for a while.
class redirection {
public:
    redirection(int target, int source) : target_(target), saved_(duplicate(target)) {
        if (saved_ < 0) {
            throw std::system_error(errno, std::generic_category(), "dup");
        }
        redirect(source, target_);
    }
    redirection(const redirection&) = delete;
    redirection& operator=(const redirection&) = delete;
    redirection(redirection&&) = delete;
    redirection& operator=(redirection&&) = delete;
    ~redirection() {
        redirect(saved_, target_);
        closefd(saved_);
    }

private:
    int target_;
    int saved_;
};

#ifndef _WIN32
// Lowers this process's file-size limit for a while, with SIGXFSZ ignored,
// so that a write past it falls short instead of ending the process.
class filesizelimit {
public:
    explicit filesizelimit(std::size_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) < 0) {
            throw std::system_error(errno, std::generic_category(), "getrlimit");
        }
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min<rlim_t>(bytes, saved_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    filesizelimit(const filesizelimit&) = delete;
    filesizelimit& operator=(const filesizelimit&) = delete;
    filesizelimit(filesizelimit&&) = delete;
    filesizelimit& operator=(filesizelimit&&) = delete;
    ~filesizelimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        static_cast<void>(std::signal(SIGXFSZ, previous_));
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
#endif

struct fileclose {
    void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
};
using file = std::unique_ptr<std::FILE, fileclose>;

file temporary() {
    file made(std::tmpfile());
    if (!made) {
        throw std::system_error(errno, std::generic_category(), "tmpfile");
    }
    return made;
}

}  // namespace

std::vector<std::string> writesof(const std::function<void()>& action) {
#ifdef _WIN32
    const char* const name = R"(\\.\pipe\linkedlistdemo-tests)";
    HANDLE reader =
        ::CreateNamedPipeA(name, PIPE_ACCESS_INBOUND, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE, 1,
                           0, 1 << 16, 0, nullptr);
    HANDLE writer = ::CreateFileA(name, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    const int writerfd =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(writer), _O_WRONLY | _O_BINARY);
    if (reader == INVALID_HANDLE_VALUE || writerfd < 0) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "named pipe");
    }
    {
        const redirection out(1, writerfd);
        closefd(writerfd);
        action();
    }
    std::vector<std::string> received = messages(reader);
    ::CloseHandle(reader);
    return received;
#else
    // The writer stays open while the messages are read, so that an empty
    // write shows as an empty message and not as the end. It does not block:
    // code that writes without end fails its write once the socket is full,
    // instead of waiting for a reader that never comes.
    const auto [reader, writer] = harness::seqpacketpair();
    if (::fcntl(writer.get(), F_SETFL, O_NONBLOCK) < 0) {
        throw std::system_error(errno, std::generic_category(), "fcntl");
    }
    try {
        const redirection out(STDOUT_FILENO, writer.get());
        action();
    } catch (...) {
        pollfd room{writer.get(), POLLOUT, 0};
        if (::poll(&room, 1, 0) == 0) {
            throw std::length_error("the code wrote without end: " +
                                    std::to_string(harness::messages(reader.get()).size()) +
                                    " writes filled the capture");
        }
        throw;
    }
    return harness::messages(reader.get());
#endif
}

void withunwritableoutput(const std::function<void()>& action) {
    const int readonly = openreadonly();
    if (readonly < 0) {
        throw std::system_error(errno, std::generic_category(), "open for reading");
    }
    const redirection out(1, readonly);
    closefd(readonly);
    action();
}

captured textrun(const std::function<int()>& run, std::size_t most) {
    const file out = temporary();
    const file err = temporary();
    int status = 0;
    {
        const redirection outredirection(1, fileno(out.get()));
        const redirection errredirection(2, fileno(err.get()));
#ifdef _WIN32
        // A temporary file opens in binary mode; the program's descriptors are text.
        ::_setmode(1, _O_TEXT);
        ::_setmode(2, _O_TEXT);
#else
        // The first byte past the most fails its write, so that a run that
        // writes without end stops there instead of filling the disk.
        const filesizelimit limit(most + 1);
#endif
        status = run();
    }
    captured ran{status, contents(out.get()), contents(err.get())};
    if (ran.out.size() > most) {
        throw std::length_error("the run wrote more than its " + std::to_string(most) + " bytes");
    }
    return ran;
}

std::string ontextdevice(const std::string& text) {
    std::string translated;
    for (const char character : text) {
        if (character == '\n') {
            translated += newline;
        } else {
            translated += character;
        }
    }
    return translated;
}

}  // namespace capture
