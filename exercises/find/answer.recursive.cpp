// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, by recursion: the first cell holds the value, or the rest of the
// chain has it.

#include "exercises.hpp"

namespace linkedlistdemo {

link find(link first, std::int32_t value) {
    if (first == nullptr || first->value == value) {
        return first;
    }
    return find(first->next, value);
}

}  // namespace linkedlistdemo
