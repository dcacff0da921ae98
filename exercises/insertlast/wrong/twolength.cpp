// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, written for a chain of two cells.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: insertlast followed the empty link (nullptr): it read or changed ->next or ->value
// through a link that points at no cell
// then: runtime error: member access within null pointer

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
