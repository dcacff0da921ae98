// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write removeafter.

#include "exercises.hpp"

namespace linkedlistdemo {

link removeafter(link a) {
    const link removed = a->next;
    if (removed != nullptr) {
        a->next = removed->next;
        removed->next = nullptr;
    }
    // Nothing is freed: the removed cell goes back to the caller, who may
    // link it in elsewhere; and this program frees no cell, since every cell
    // lives until the process ends.
    return removed;
}

}  // namespace linkedlistdemo
