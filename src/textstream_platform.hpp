// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The text stream's one point of contact with the operating system.
#pragma once

#include <cstddef>

namespace linkedlistdemo::platform {

// Makes a failed write come back to the program as a failed write.
void setup();

// One write to standard output or standard error; true when the operating
// system took every byte. Never retried.
bool write_output(const char* data, std::size_t size) noexcept;
bool write_error(const char* data, std::size_t size) noexcept;

}  // namespace linkedlistdemo::platform
