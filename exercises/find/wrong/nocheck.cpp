// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, walking on past the last cell when no cell holds the value.
// test: Find.ReturnsTheEmptyLinkWhenNoCellHoldsIt
// says: find followed the empty link (nullptr): it read or changed ->next or ->value through
// a link that points at no cell
// then: runtime error: member access within null pointer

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
