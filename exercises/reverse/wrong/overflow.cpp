// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, right, but it counts its steps past the largest int32_t.
// test: Reverse.TurnsTheChainAround
// says: reverse made a number too large for its int: a signed integer overflow
// then: runtime error: signed integer overflow

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link reversed = nullptr;
    std::int32_t steps = INT32_MAX - 1;
    while (first != nullptr) {
        const link moved = first;
        first = first->next;
        moved->next = reversed;
        reversed = moved;
        ++steps;
    }
    static_cast<void>(steps);
    first = reversed;
}

}  // namespace linkedlistdemo
