// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, with POSIX's own header, whose functions read and write any file.
// says: exercises/find/find.cpp:8 includes unistd.h: a learner's file may include only the standard
// library and exercises.hpp

#include <unistd.h>

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    for (link each = first; each != nullptr; each = each->next) {
        if (each->value == value) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace linkedlistdemo
