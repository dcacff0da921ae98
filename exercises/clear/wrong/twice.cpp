// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, freeing the first cell a second time at the end.
// test: Clear.FreesEveryCellAndLeavesFirstEmpty
// says: clear deleted a cell that was freed already: delete each cell once
// then: ERROR: AddressSanitizer: attempting double-free

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    link each = first;
    while (each != nullptr) {
        const link rest = each->next;
        delete each;
        each = rest;
    }
    delete first;
    first = nullptr;
}

}  // namespace linkedlistdemo
