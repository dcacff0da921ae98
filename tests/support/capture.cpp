// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "capture.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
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

}  // namespace

#ifdef _WIN32
HANDLE temporaryfile() {
    std::array<char, MAX_PATH + 1> folder{};
    std::array<char, MAX_PATH + 1> name{};
    ::GetTempPathA(static_cast<DWORD>(folder.size()), folder.data());
    ::GetTempFileNameA(folder.data(), "lld", 0, name.data());
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE made =
        ::CreateFileA(name.data(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "temporary file");
    }
    return made;
}

std::string contents(HANDLE file) {
    std::string text;
    std::array<char, 4096> buffer{};
    OVERLAPPED at{};
    DWORD count = 0;
    // Read from an offset, as pread does, whatever the file's own position.
    while (::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, &at) != 0 &&
           count > 0) {
        text.append(buffer.data(), count);
        at.Offset += count;
    }
    return text;
}
#endif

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
    const auto [reader, writer] = harness::messagepair();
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
#ifdef _WIN32
    HANDLE out = temporaryfile();
    HANDLE err = temporaryfile();
    // The descriptors own the files from here on.
    const int outfd = ::_open_osfhandle(reinterpret_cast<intptr_t>(out), _O_WRONLY);
    const int errfd = ::_open_osfhandle(reinterpret_cast<intptr_t>(err), _O_WRONLY);
    int status = 0;
    {
        const redirection outredirection(1, outfd);
        const redirection errredirection(2, errfd);
        // Text mode, as the program's own descriptors are.
        ::_setmode(1, _O_TEXT);
        ::_setmode(2, _O_TEXT);
        status = run();
    }
    captured ran{status, contents(out), contents(err)};
    closefd(outfd);
    closefd(errfd);
#else
    // In a child of its own, as the program runs once a process; one that
    // writes past the most is ended, so that a run that writes without end
    // stops instead of filling the disk.
    const harness::descriptor out = harness::temporaryfile();
    const harness::descriptor err = harness::temporaryfile();
    harness::child running = harness::startchild({-1, out.get(), err.get()}, run);
    const harness::received got = harness::readfilewhilerunning(running, out.get(), most);
    if (got.toomuch) {
        throw std::length_error("the run wrote more than its " + std::to_string(most) + " bytes");
    }
    const std::string outcome = running.wait();
    if (outcome.rfind("exit ", 0) != 0) {
        throw std::runtime_error("the run ended by " + outcome);
    }
    captured ran{std::stoi(outcome.substr(5)), got.text(), harness::filecontents(err.get())};
#endif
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
