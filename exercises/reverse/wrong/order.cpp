// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, changing a cell's next before the rest of the chain is kept.
// test: Reverse.TurnsTheChainAround
// says: first must start the cells { 8, 3 }, but its cell 1 is the cell holding 3, where the cell
// holding 8 must be, and the chain has lost the cell holding 8: the link to it was changed before
// it was kept; reverse relinks the cells, whatever the chain's length, so that the cell that was
// last comes first

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link reversed = nullptr;
    while (first != nullptr) {
        first->next = reversed;
        reversed = first;
        first = first->next;
    }
    first = reversed;
}

}  // namespace linkedlistdemo
