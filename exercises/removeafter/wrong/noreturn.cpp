// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// removeafter, which returns the removed cell on one path only. The
// compiler warns, and the warning fails the build of the learner's file.
// test: removeafter.cpp
// says: error: control reaches end of non-void function [-Werror=return-type]

#include "exercises.hpp"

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
