// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, returning a new cell that holds the value, not the chain's own.
// test: Find.ReturnsTheFirstCellHoldingTheValue
// says: find made 1 cell, or other storage, with new, and did not free it
// then: find must return its cell 1, which holds 3, but it returned a cell that the test did not
// make

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    for (link each = first; each != nullptr; each = each->next) {
        if (each->value == value) {
            const link copy = createcell();
            copy->value = value;
            return copy;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
