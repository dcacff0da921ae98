// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, building the chain backwards out of new cells.
// test: Reverse.TurnsTheChainAround
// says: reverse made 1 cell, or other storage, with new, and did not free it
// then: first must start the cells { 3 }, but its cell 1 is a cell that the test did not make: link
// the cells you are given, not copies of them, and make no cell; reverse relinks the cells,
// whatever the chain's length, so that the cell that was last comes first

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link reversed = nullptr;
    for (link each = first; each != nullptr; each = each->next) {
        const link made = createcell();
        made->value = each->value;
        made->next = reversed;
        reversed = made;
    }
    first = reversed;
}

}  // namespace linkedlistdemo
