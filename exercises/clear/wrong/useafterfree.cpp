// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, reading a cell's next after it freed the cell.
// test: Clear.FreesEveryCellAndLeavesFirstEmpty
// says: clear followed a dangling link, to a cell that delete freed: keep the cell's next
// before you delete the cell
// then: ERROR: AddressSanitizer: heap-use-after-free

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    while (first != nullptr) {
        delete first;
        first = first->next;
    }
}

}  // namespace linkedlistdemo
