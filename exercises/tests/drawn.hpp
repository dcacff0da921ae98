// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The drawing driver: a program for one exercise, which makes the chains
// that doc/exercises.md draws and calls the answer on each, the call on a
// line of its own, as the page's caption writes it, and a line after it, so
// that a debugger stopped at the call draws the links before it, and after
// one step, the links after it. Each exercise's drawn.cpp holds its calls.
#pragma once

#include <cstdint>

#include "exercises.hpp"

namespace linkedlistdemo {

// A new cell holding value, linked to next.
link cellof(std::int32_t value, link next = nullptr);

// The exercise's calls, in the page's order.
void drawn();

}  // namespace linkedlistdemo
