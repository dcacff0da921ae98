// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include <csignal>

#include <unistd.h>

#include "textstream_platform.hpp"

namespace linkedlistdemo::platform {

namespace {

bool writewhole(int descriptor, const char* data, std::size_t size) noexcept {
    const ssize_t written = ::write(descriptor, data, size);
    return written >= 0 && static_cast<std::size_t>(written) == size;
}

}  // namespace

void setup() {
    // A reader that has gone, or a file-size limit, must end in the failure
    // report and status 1, not in death by a signal.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

bool write_output(const char* data, std::size_t size) noexcept {
    return writewhole(STDOUT_FILENO, data, size);
}

bool write_error(const char* data, std::size_t size) noexcept {
    return writewhole(STDERR_FILENO, data, size);
}

}  // namespace linkedlistdemo::platform
