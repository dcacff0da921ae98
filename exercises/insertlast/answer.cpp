// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write insertlast.

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    if (first == nullptr) {
        first = c;
        return;
    }
    link last = first;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = c;
}

}  // namespace linkedlistdemo
