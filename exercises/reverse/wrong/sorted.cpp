// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, which relinks the cells from the largest value to the smallest,
// as if turning a chain around meant sorting it.
// test: Reverse.TurnsTheChainAround
// says: first must start the cells { 5, 9, 1, 8, 3 }, but its cell 1 is the cell holding 9, where
// the cell holding 5 must be

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    link sorted = nullptr;
    while (first != nullptr) {
        // Takes the cell holding the least value left, and links it in front.
        link least = first;
        link beforeleast = nullptr;
        for (link before = first; before->next != nullptr; before = before->next) {
            if (before->next->value < least->value) {
                least = before->next;
                beforeleast = before;
            }
        }
        if (beforeleast == nullptr) {
            first = least->next;
        } else {
            beforeleast->next = least->next;
        }
        least->next = sorted;
        sorted = least;
    }
    first = sorted;
}

}  // namespace linkedlistdemo
