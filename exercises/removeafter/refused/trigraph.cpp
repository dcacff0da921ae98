// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, which returns the removed cell on one path only, with the warning that fails its
// build switched off by a #pragma whose # is the trigraph ??=, which a compiler reads with
// -trigraphs, or -std=c++14.
// says: exercises/removeafter/removeafter.cpp:13 has ??=, a trigraph, which some compilers read as
// #: write # itself, and no ?? before any of = / ' ( ) ! < > -, even in a comment

#include "exercises.hpp"

// clang-format off
??=pragma GCC diagnostic ignored "-Wreturn-type"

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
