// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, written for chains of at most two cells.
// test: Reverse.TurnsTheChainAround
// says: first must start the cells { 5, 9, 1, 8, 3 }, but its cell 1 is the cell holding 8, where
// the cell holding 5 must be, and the chain has lost the cells holding 5, 9, 1: a link to them was
// changed before it was kept; reverse relinks the cells, whatever the chain's length, so that the
// cell that was last comes first

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    if (first == nullptr || first->next == nullptr) {
        return;
    }
    const link second = first->next;
    second->next = first;
    first->next = nullptr;
    first = second;
}

}  // namespace linkedlistdemo
