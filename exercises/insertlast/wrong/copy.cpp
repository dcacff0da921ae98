// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, linking a new copy of c where the chain is not empty.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: insertlast made 1 cell, or other storage, with new, and did not free it
// then: first must start the cells { 3, 7 }, but its cell 2 is a cell that the test did not make:
// link the cells you are given, not copies of them, and make no cell; the cell that was last must
// link to the new cell c itself, whatever the chain's length: walk to the last cell

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    link last = first;
    while (last->next != nullptr) {
        last = last->next;
    }
    const link copy = createcell();
    copy->value = c->value;
    last->next = copy;
}

}  // namespace linkedlistdemo
