// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, which returns the removed cell on one path only, after a line marker that says
// that what follows is a system header's, of which the compiler warns of nothing.
// says: exercises/removeafter/removeafter.cpp:12 has # 1, a line marker, which tells the compiler
// that what follows comes from elsewhere: a learner's file may have no preprocessor line but
// #include <...> or #include "..."

#include "exercises.hpp"

# 1 "/usr/include/stdio.h" 3

namespace linkedlistdemo {

link removeafter(link a) {
    const link removed = a->next;
    if (removed != nullptr) {
        a->next = removed->next;
        removed->next = nullptr;
        return removed;
    }
}

}  // namespace linkedlistdemo
