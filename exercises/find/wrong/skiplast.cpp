// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, whose walk stops before it looks at the last cell.
// test: Find.ReturnsTheFirstCellHoldingTheValue
// says: find must return its cell 1, which holds 3, but it returned the empty link; walk the chain
// from first, cell by cell, up to and with the last one

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    for (link each = first; each != nullptr && each->next != nullptr; each = each->next) {
        if (each->value == value) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
