// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, clearing the removed cell's next before it is kept.
// test: RemoveAfter.UnlinksTheNextCellAndHandsItBack
// says: the chain must start the cells { 3, 1 }, but it ends after 1 cell, before the cell holding
// 1, and the chain has lost the cell holding 1: the link to it was changed before it was kept; the
// cell before the removed one must link past it

#include "exercises.hpp"

namespace linkedlistdemo {

link removeafter(link a) {
    const link removed = a->next;
    if (removed != nullptr) {
        removed->next = nullptr;
        a->next = removed->next;
    }
    return removed;
}

}  // namespace linkedlistdemo
