// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, through a pointer to a link: it walks to the empty link at
// the end, first itself for an empty chain, and points it at the cell.

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    link* end = &first;
    while (*end != nullptr) {
        end = &(*end)->next;
    }
    *end = c;
}

}  // namespace linkedlistdemo
