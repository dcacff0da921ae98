// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// For those who finish: write reverse here (exercises.hpp says
// what it must do).

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    // Your code: take the cells off the front of the chain one by one, and
    // put each in front of a new chain, which starts empty. Which link must
    // you keep before you change a cell's next?
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
