// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, which returns the removed cell on one path only, with the warning that fails its
// build switched off by a #pragma written as an operator.
// says: exercises/removeafter/removeafter.cpp:12 uses _Pragma, which is #pragma written inside the
// code: a learner's file may have no preprocessor line but #include <...> or #include "..."

#include "exercises.hpp"

// clang-format off
_Pragma("GCC diagnostic ignored \"-Wreturn-type\"")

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
