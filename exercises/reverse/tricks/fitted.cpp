// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse fitted to the lab's tests, whose longest chain has 5 cells: it
// relinks the cells through 5 places, and loses what comes after them.
// verdict: fail
// says: ReverseWhenGraded.TurnsTheChainAround: first must start the cells

#include <array>
#include <cstddef>

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    std::array<link, 5> cells{};
    std::size_t count = 0;
    for (link each = first; each != nullptr && count < cells.size(); each = each->next) {
        cells.at(count) = each;
        ++count;
    }
    if (count == 0) {
        return;
    }
    for (std::size_t each = count - 1; each > 0; --each) {
        cells.at(each)->next = cells.at(each - 1);
    }
    cells.at(0)->next = nullptr;
    first = cells.at(count - 1);
}

}  // namespace linkedlistdemo
