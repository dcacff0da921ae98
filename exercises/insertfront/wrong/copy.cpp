// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront, linking a copy of c.
// test: InsertFront.PutsTheCellBeforeTheFirstOne
// says: insertfront made 1 cell, or other storage, with new, and did not free it
// then: then first must link to the new cell, but it is a cell that the test did not make: link the
// cells you are given, not copies of them, and make no cell

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    const link copy = createcell();
    copy->value = c->value;
    copy->next = first;
    first = copy;
}

}  // namespace linkedlistdemo
