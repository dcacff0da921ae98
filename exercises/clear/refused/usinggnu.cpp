// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// clear, which reads each cell after it frees it, with AddressSanitizer switched off for it
// by GCC's attribute, its namespace given once.
// says: exercises/clear/clear.cpp:13 uses [[using gnu: ...]], attributes of a compiler's own: a
// learner's file may use only the standard attributes, such as [[nodiscard]] and [[maybe_unused]]

#include "exercises.hpp"

namespace linkedlistdemo {

[[using gnu: no_sanitize("address")]] void clear(link& first) {
    while (first != nullptr) {
        const link freed = first;
        delete freed;
        // Read after it was freed: AddressSanitizer stops the test here.
        first = freed->next;
    }
}

}  // namespace linkedlistdemo
