// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront, right, but it makes a cell that it never frees.
// test: InsertFront.PutsTheCellBeforeTheFirstOne
// says: ERROR: LeakSanitizer: detected memory leaks

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    const link spare = createcell();
    static_cast<void>(spare);
    c->next = first;
    first = c;
}

}  // namespace linkedlistdemo
