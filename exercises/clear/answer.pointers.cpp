// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, through a pointer to the link that holds the rest of the chain.

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    link* const rest = &first;
    while (*rest != nullptr) {
        const link freed = *rest;
        *rest = freed->next;
        delete freed;
    }
}

}  // namespace linkedlistdemo
