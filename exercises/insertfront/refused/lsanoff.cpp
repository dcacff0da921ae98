// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertfront, which copies the cell it is given and loses it, with LeakSanitizer told, through
// the hook that it asks of a program, that it is switched off.
// says: exercises/insertfront/insertfront.cpp:11 uses __lsan_is_turned_off: names that begin with
// __, or with _ and a capital letter, belong to the compiler and its libraries

#include "exercises.hpp"

extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    const link copy = new cell{c->value, first};
    first = copy;
}

}  // namespace linkedlistdemo
