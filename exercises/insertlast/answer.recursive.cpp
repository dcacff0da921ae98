// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, by recursion on the link itself: the empty link at the end
// takes the cell.

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    insertlast(first->next, c);
}

}  // namespace linkedlistdemo
