// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include <climits>

#include <io.h>

#include "textstream_platform.hpp"

namespace linkedlistdemo::platform {

namespace {

// The C runtime's descriptors stay in text mode, so a line feed reaches the
// device as carriage return and line feed; _write counts the bytes of the
// caller's text, not those it adds.
bool writewhole(int descriptor, const char* data, std::size_t size) noexcept {
    if (size > INT_MAX) {
        return false;
    }
    const int written = ::_write(descriptor, data, static_cast<unsigned int>(size));
    return written >= 0 && static_cast<std::size_t>(written) == size;
}

}  // namespace

void setup() {
    // Nothing to do: a broken pipe or a full disk already comes back as a
    // failed _write, never as a signal.
}

bool write_output(const char* data, std::size_t size) noexcept {
    return writewhole(1, data, size);
}

bool write_error(const char* data, std::size_t size) noexcept {
    return writewhole(2, data, size);
}

}  // namespace linkedlistdemo::platform
