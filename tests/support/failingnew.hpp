// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// This test executable replaces the global operator new, so that a test can
// make a chosen allocation fail. Fresh memory is filled with a pattern, so
// that nothing can pass by relying on it being zero.
#pragma once

#include <cstddef>

namespace failingnew {

// The pattern that fills every fresh allocation.
inline constexpr unsigned char fill = 0xA5;

// From the nth allocation on, counted from this call, every allocation throws
// std::bad_alloc. 0 lets every allocation through again.
void failfrom(std::size_t n);

// The allocations tried since the last failfrom.
std::size_t allocations();

}  // namespace failingnew
