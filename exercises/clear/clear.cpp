// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Write clear here (exercises.hpp says what it must do).

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    // Your code: free the cells one by one from the front, with delete.
    // Once a cell is freed, it must not be read: which link must you keep
    // before you delete it? And what must first be at the end?
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
