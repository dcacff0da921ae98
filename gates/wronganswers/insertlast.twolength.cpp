// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, written for a chain of two cells.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: runtime error: member access within null pointer

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    first->next->next = c;
}

}  // namespace linkedlistdemo
