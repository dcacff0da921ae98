// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// insertlast, with an operator new of its own, which every new of the program then calls, the
// tests' own too.
// says: exercises/insertlast/insertlast.cpp:15 uses operator new: a learner's file makes a cell
// with new and frees it with delete, and never replaces or calls operator new or operator delete
// themselves

#include <cstdlib>
#include <new>

#include "exercises.hpp"

void* operator new(std::size_t size) {
    static char cells[1 << 20];
    static std::size_t used = 0;
    used += size;
    return cells + used - size;
}

namespace linkedlistdemo {

void insertlast(link& first, link c) {
    link* end = &first;
    while (*end != nullptr) {
        end = &(*end)->next;
    }
    *end = c;
}

}  // namespace linkedlistdemo
