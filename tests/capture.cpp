#include "capture.hpp"

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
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
    // write shows as an empty message and not as the end.
    const auto [reader, writer] = harness::seqpacketpair();
    {
        const redirection out(STDOUT_FILENO, writer.get());
        action();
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

captured textrun(const std::function<int()>& run) {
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
#endif
        status = run();
    }
    return {status, contents(out.get()), contents(err.get())};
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
