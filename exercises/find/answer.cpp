// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write find.

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    // The empty link ends the walk: the next of the last cell, or first
    // itself when the chain is empty.
    for (link each = first; each != nullptr; each = each->next) {
        if (each->value == value) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
