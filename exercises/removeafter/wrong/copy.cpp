// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, handing back a new copy of the removed cell.
// test: RemoveAfter.UnlinksTheNextCellAndHandsItBack
// says: removeafter made 1 cell, or other storage, with new, and did not free it
// then: removeafter must return a link to the removed cell, the one holding 8, but it returned a
// cell that the test did not make: link the cells you are given, not copies of them, and make no
// cell

#include "exercises.hpp"

namespace linkedlistdemo {

link removeafter(link a) {
    const link removed = a->next;
    if (removed == nullptr) {
        return nullptr;
    }
    a->next = removed->next;
    removed->next = nullptr;
    const link copy = createcell();
    copy->value = removed->value;
    return copy;
}

}  // namespace linkedlistdemo
