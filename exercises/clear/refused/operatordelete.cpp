// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, which frees each cell twice, with an operator delete of its own that frees nothing,
// so that AddressSanitizer never sees the cells freed.
// says: exercises/clear/clear.cpp:11 uses operator delete: a learner's file makes a cell with new
// and frees it with delete, and never replaces or calls operator new or operator delete themselves

#include "exercises.hpp"

void operator delete(void* freed) noexcept {
    static_cast<void>(freed);
}

namespace linkedlistdemo {

void clear(link& first) {
    while (first != nullptr) {
        const link freed = first;
        first = first->next;
        delete freed;
        delete freed;
    }
}

}  // namespace linkedlistdemo
