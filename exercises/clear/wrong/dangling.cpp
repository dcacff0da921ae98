// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, freeing every cell with a link of its own, and leaving first as it was.
// test: Clear.FreesEveryCellAndLeavesFirstEmpty
// says: then first must be the empty link, but it still links to a freed cell: a dangling link,
// which must never be followed; set first to nullptr

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    link each = first;
    while (each != nullptr) {
        const link rest = each->next;
        delete each;
        each = rest;
    }
}

}  // namespace linkedlistdemo
