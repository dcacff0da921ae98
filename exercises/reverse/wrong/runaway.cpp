// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, whose loop makes a copy of the first cell each time round and
// never moves on: it takes memory without end, until the test stops it.
// test: Reverse.TurnsTheChainAround
// says: reverse took more than 256 MB of memory: does a loop in it make cells, or copies, without
// end?

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link copies = nullptr;
    while (first != nullptr) {
        const link copy = createcell();
        copy->value = first->value;
        copy->next = copies;
        copies = copy;
    }
    first = copies;
}

}  // namespace linkedlistdemo
