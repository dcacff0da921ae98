// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The stream's contact with the operating system as the program makes it,
// but for one write to standard output, which fails without writing
// anything: the one that LINKEDLISTDEMO_FAILING_WRITE counts to, from 1.
// Linked with the program's own objects in place of the real contact, it
// fails the same write in every run, however busy the machine is: no
// kernel object fails exactly one write and takes the next.
#include <cstdlib>

#include <unistd.h>

#include "textstream_platform.hpp"

namespace linkedlistdemo::platform {

namespace {

bool writewhole(int descriptor, const char* data, std::size_t size) noexcept {
    const ssize_t written = ::write(descriptor, data, size);
    return written >= 0 && static_cast<std::size_t>(written) == size;
}

}  // namespace

// Its runs write to sockets whose readers stay: no signal to ignore.
void setup() {}

bool write_output(const char* data, std::size_t size) noexcept {
    static const char* const failing = std::getenv("LINKEDLISTDEMO_FAILING_WRITE");
    static const long failed = failing != nullptr ? std::strtol(failing, nullptr, 10) : 0;
    static long count = 0;
    return ++count != failed && writewhole(STDOUT_FILENO, data, size);
}

bool write_error(const char* data, std::size_t size) noexcept {
    return writewhole(STDERR_FILENO, data, size);
}

}  // namespace linkedlistdemo::platform
