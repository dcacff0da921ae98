// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, which takes the chain for a sorted one: it gives up at the first
// cell that holds more than the value.
// test: Find.ReturnsTheFirstCellHoldingTheValue
// says: find must return its cell 3, which holds 1, but it returned the empty link; walk the chain
// from first, cell by cell, up to and with the last one

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    for (link each = first; each != nullptr && each->value <= value; each = each->next) {
        if (each->value == value) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
