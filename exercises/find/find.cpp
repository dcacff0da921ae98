// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Write find here (exercises.hpp says what it must do).

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    // Your code: walk the chain with a link of your own, from first, one
    // cell's next at a time, until a cell holds value. Where does the walk
    // stop when no cell holds it?
    static_cast<void>(first);
    static_cast<void>(value);
    return nullptr;
}

}  // namespace linkedlistdemo
