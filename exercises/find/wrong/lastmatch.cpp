// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, returning the last cell that holds the value, not the first.
// test: Find.ReturnsTheFirstCellHoldingTheValue
// says: on the chain { 2, 7, 7 }, find of 7 must return its cell 2, the first that holds 7, but it
// returned its cell 3, which holds 7: return the first cell that holds it

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    link found = nullptr;
    for (link each = first; each != nullptr; each = each->next) {
        if (each->value == value) {
            found = each;
        }
    }
    return found;
}

}  // namespace linkedlistdemo
