// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write reverse.

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link reversed = nullptr;
    while (first != nullptr) {
        // The rest of the chain is kept before the cell's next changes, as
        // in insertafter: the cell at the front moves to the front of the
        // reversed chain.
        const link moved = first;
        first = first->next;
        moved->next = reversed;
        reversed = moved;
    }
    first = reversed;
}

}  // namespace linkedlistdemo
