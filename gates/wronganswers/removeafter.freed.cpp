// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, freeing the cell that it hands back.
// test: RemoveAfter.UnlinksTheNextCellAndHandsItBack
// says: ERROR: AddressSanitizer: heap-use-after-free

#include "exercises.hpp"

namespace linkedlistdemo {

link removeafter(link a) {
    const link removed = a->next;
    if (removed != nullptr) {
        a->next = removed->next;
        delete removed;
    }
    return removed;
}

}  // namespace linkedlistdemo
