// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront, with its two assignments in the wrong order.
// test: InsertFront.PutsTheCellBeforeTheFirstOne
// says: the new cell must link to the cell that was first, but it links to the chain { 7, 7 ... }
// that does not end

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    first = c;
    c->next = first;
}

}  // namespace linkedlistdemo
