// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, by recursion: the rest of the chain first, then the first cell.

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    if (first == nullptr) {
        return;
    }
    clear(first->next);
    delete first;
    first = nullptr;
}

}  // namespace linkedlistdemo
