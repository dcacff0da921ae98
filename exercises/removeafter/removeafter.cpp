// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Write removeafter here (exercises.hpp says what it must do).

#include "exercises.hpp"

namespace linkedlistdemo {

link removeafter(link a) {
    // Your code: keep a link to the cell after a, link a past it, and hand
    // it back on its own. And what if a is the last cell?
    static_cast<void>(a);
    return nullptr;
}

}  // namespace linkedlistdemo
