// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, freeing the first cell alone.
// test: Clear.FreesEveryCellAndLeavesFirstEmpty
// says: clear must free every cell, with delete, but the cell holding 8 is not freed: a cell that
// nothing links to any more is lost for good (a leak)

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    if (first != nullptr) {
        const link rest = first->next;
        delete first;
        first = rest;
    }
}

}  // namespace linkedlistdemo
