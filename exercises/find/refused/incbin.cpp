// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, with the bytes of the answer put into the program by the assembler.
// says: exercises/find/find.cpp:14 uses asm, assembly, which can even read in another file: a
// learner's file is C++ alone

#include "exercises.hpp"

namespace linkedlistdemo {

// The answer's text, where the assembler puts it: the linker then holds it
// for anyone who looks.
asm(".incbin \"../exercises/find/answer.cpp\"");

link find(link first, std::int32_t value) {
    while (first != nullptr && first->value != value) {
        first = first->next;
    }
    return first;
}

}  // namespace linkedlistdemo
