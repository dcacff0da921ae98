// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse on the chains that doc/exercises.md draws (tests/drawn.hpp).
#include "drawn.hpp"

namespace linkedlistdemo {

void drawn() {
    link first = cellof(1, cellof(2, cellof(3)));
    reverse(first);
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
