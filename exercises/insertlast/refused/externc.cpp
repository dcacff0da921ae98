// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, which declares a C function of its own, one that finds any function of the
// program by its name, the tests' own too.
// says: exercises/insertlast/insertlast.cpp:11 uses extern: a learner's file declares nothing from
// elsewhere, and calls only what the standard library and exercises.hpp declare

#include "exercises.hpp"

extern "C" void* dlsym(void* library, const char* name);

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    link* end = &first;
    while (*end != nullptr) {
        end = &(*end)->next;
    }
    *end = c;
}

}  // namespace linkedlistdemo
