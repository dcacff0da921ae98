// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, walking on past the last cell when no cell holds the value.
// test: Find.ReturnsTheEmptyLinkWhenNoCellHoldsIt
// says: runtime error: member access within null pointer

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    link each = first;
    while (each->value != value) {
        each = each->next;
    }
    return each;
}

}  // namespace linkedlistdemo
