// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Write insertlast here (exercises.hpp says what it
// must do).

#include "exercises.hpp"

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    // Your code: follow next to the last cell, the one whose next is the
    // empty link. And what if there is no cell at all?
    static_cast<void>(first);
    static_cast<void>(c);
}

}  // namespace linkedlistdemo
