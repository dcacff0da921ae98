// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront on the chains that doc/exercises.md draws (tests/drawn.hpp).
#include "drawn.hpp"

namespace linkedlistdemo {

void drawn() {
    link first = cellof(1, cellof(3));
    const link c = cellof(2);
    insertfront(first, c);
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
