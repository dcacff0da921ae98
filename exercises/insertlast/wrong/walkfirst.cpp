// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, walking with the caller's first itself.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: first must stay the cell holding 3, since the chain was not empty, but it is the chain { 8,
// 7 }: walk the chain with a link of your own, not with first

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    while (first->next != nullptr) {
        first = first->next;
    }
    first->next = c;
}

}  // namespace linkedlistdemo
