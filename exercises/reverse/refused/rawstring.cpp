// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, with a raw string literal, whose text a check of the file cannot tell from code.
// says: exercises/reverse/reverse.cpp:13 has a raw string literal, R"(...)", which this check does
// not read: write an ordinary string literal, "...", with escapes such as \n and \"

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    const char* const why = R"(turned around, )"
                            "in place";
    static_cast<void>(why);
    link reversed = nullptr;
    while (first != nullptr) {
        const link moved = first;
        first = first->next;
        moved->next = reversed;
        reversed = moved;
    }
    first = reversed;
}

}  // namespace linkedlistdemo
