// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, written for a chain of one cell.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: first must start the cells { 3, 8, 7 }, but its cell 2 is the cell holding 7, where the
// cell holding 8 must be, and the chain has lost the cell holding 8: the link to it was changed
// before it was kept; the cell that was last must link to the new cell c itself, whatever the
// chain's length: walk to the last cell

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    first->next = c;
}

}  // namespace linkedlistdemo
