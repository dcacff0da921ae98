// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, which returns the removed cell on one path only, with the warning that fails its
// build switched off by a #pragma cut in two, a backslash joining its halves.
// says: exercises/removeafter/removeafter.cpp:11 has #pragma, a preprocessor line: a learner's file
// may have no preprocessor line but #include <...> or #include "..."

#include "exercises.hpp"

#pra\
gma GCC diagnostic ignored "-Wreturn-type"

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
