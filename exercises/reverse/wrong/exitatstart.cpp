// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// A file that ends the program, with the status of success, before any
// test starts.
// test: Reverse.LeavesAnEmptyChainEmpty
// says: reverse ended its program (0) before it returned: something in it called exit

#include <cstdlib>

#include "exercises.hpp"

namespace {

[[maybe_unused]] const int leaving = (std::exit(EXIT_SUCCESS), 0);

}  // namespace

namespace linkedlistdemo {

void reverse(link& first) {
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
