// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Write insertfront here (exercises.hpp says what it must do).

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    // Your code: two assignments, as in insertafter. Which link must c take
    // over, and which link must then point at c?
    static_cast<void>(first);
    static_cast<void>(c);
}

}  // namespace linkedlistdemo
