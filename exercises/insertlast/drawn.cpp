// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast on the chains that doc/exercises.md draws (tests/drawn.hpp).
#include "drawn.hpp"

namespace linkedlistdemo {

void drawn() {
    link first = cellof(1, cellof(2));
    const link c = cellof(3);
    insertlast(first, c);
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
