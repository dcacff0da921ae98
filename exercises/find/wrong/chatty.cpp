// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, which prints each cell it looks at, and never moves on: it prints
// without end, until the test stops it.
// test: Find.ReturnsTheFirstCellHoldingTheValue
// says: find printed more than 64 KB: does a loop in it print without end?

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    link each = first;
    while (each != nullptr && each->value != value) {
        printlinks(each);
    }
    return each;
}

}  // namespace linkedlistdemo
