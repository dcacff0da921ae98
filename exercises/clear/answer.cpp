// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write clear.

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    while (first != nullptr) {
        // The rest of the chain is kept before the cell is freed: a freed
        // cell's next is not to be read.
        const link freed = first;
        first = first->next;
        delete freed;
    }
}

}  // namespace linkedlistdemo
