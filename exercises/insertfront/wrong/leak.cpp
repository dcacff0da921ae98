// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront, right, but it makes a cell that it never frees.
// test: InsertFront.PutsTheCellBeforeTheFirstOne
// says: insertfront made 1 cell, or other storage, with new, and did not free it: storage that
// nothing links to any more is lost for good (a leak)

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    const link spare = createcell();
    static_cast<void>(spare);
    c->next = first;
    first = c;
}

}  // namespace linkedlistdemo
