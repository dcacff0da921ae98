// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, whose loop never moves on to the next cell.
// test: Reverse.TurnsTheChainAround
// says: reverse did not return within
// then: Reverse.TurnsTheChainAround stopped: the function it tests did not return within 5 seconds.

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link reversed = nullptr;
    while (first != nullptr) {
        const link moved = first;
        moved->next = reversed;
        reversed = moved;
    }
    first = reversed;
}

}  // namespace linkedlistdemo
