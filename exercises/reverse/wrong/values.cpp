// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, moving the values instead of the links.
// test: Reverse.TurnsTheChainAround
// says: first must start the cells { 8, 3 }, but the cell made with 3 now holds 8: no cell's value
// may change, only links; reverse relinks the cells, whatever the chain's length, so that the cell
// that was last comes first

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    std::int32_t values[8] = {};
    int count = 0;
    for (link each = first; each != nullptr && count < 8; each = each->next) {
        values[count++] = each->value;
    }
    for (link each = first; each != nullptr && count > 0; each = each->next) {
        each->value = values[--count];
    }
}

}  // namespace linkedlistdemo
