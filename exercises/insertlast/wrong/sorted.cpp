// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, which links the cell in where its value belongs, as if the
// chain were sorted, and not at the end.
// test: InsertLast.PutsTheCellAfterTheLastOne
// says: first must start the cells { 3, 8, 7 }, but its cell 2 is the cell holding 7, where the
// cell holding 8 must be

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr || c->value < first->value) {
        c->next = first;
        first = c;
        return;
    }
    link each = first;
    while (each->next != nullptr && each->next->value < c->value) {
        each = each->next;
    }
    c->next = each->next;
    each->next = c;
}

}  // namespace linkedlistdemo
