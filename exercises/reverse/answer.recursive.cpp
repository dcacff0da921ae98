// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, by recursion: the rest of the chain turned around, with the
// first cell put after its last.

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    if (first == nullptr || first->next == nullptr) {
        return;
    }
    const link rest = first->next;
    link turned = rest;
    reverse(turned);
    rest->next = first;
    first->next = nullptr;
    first = turned;
}

}  // namespace linkedlistdemo
