// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find on the chains that doc/exercises.md draws (tests/drawn.hpp).
#include "drawn.hpp"

namespace linkedlistdemo {

void drawn() {
    const link first = cellof(1, cellof(2, cellof(3)));
    link found = nullptr;
    found = find(first, 2);
    static_cast<void>(found);
}

}  // namespace linkedlistdemo
