// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, freeing the cell that it hands back.
// test: RemoveAfter.UnlinksTheNextCellAndHandsItBack
// says: removeafter must hand the removed cell back, but it freed it: the caller frees it,
// once it is done with it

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
