// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter on the chains that doc/exercises.md draws (tests/drawn.hpp).
#include "drawn.hpp"

namespace linkedlistdemo {

void drawn() {
    const link a = cellof(1, cellof(2, cellof(3)));
    link removed = nullptr;
    removed = removeafter(a);
    static_cast<void>(removed);
}

}  // namespace linkedlistdemo
