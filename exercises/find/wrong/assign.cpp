// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, with = where == is meant: each cell is given the value, and every
// cell seems to hold it. The compiler warns, and the warning fails the
// build of the learner's file.
// test: find.cpp
// says: error: suggest parentheses around assignment used as truth value [-Werror=parentheses]

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    for (link each = first; each != nullptr; each = each->next) {
        if (each->value = value) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
