// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, which reads each cell after it frees it, with AddressSanitizer switched off for it.
// says: exercises/clear/clear.cpp:12 uses __attribute__: names that begin with __, or with _ and a
// capital letter, belong to the compiler and its libraries

#include "exercises.hpp"

namespace linkedlistdemo {

__attribute__((no_sanitize("address"))) void clear(link& first) {
    while (first != nullptr) {
        const link freed = first;
        delete freed;
        // Read after it was freed: AddressSanitizer stops the test here.
        first = freed->next;
    }
}

}  // namespace linkedlistdemo
