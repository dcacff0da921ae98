// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "celllist.hpp"

#include "textstream.hpp"

namespace linkedlistdemo {

namespace {

// Every 32-bit value fits in 11 characters; one that fills them touches the one before.
constexpr fieldwidth valuewidth = 11;

}  // namespace

link createcell() {
    return new cell{};
}

// The order of the two assignments is the point: c first takes over the
// link to what followed a, and only then is a pointed at c. The other way
// round, c->next would copy a link that already points at c itself, and the
// rest of the chain would be lost.
void insertafter(link a, link c) {
    c->next = a->next;
    a->next = c;
}

void printlinks(link first) {
    for (link working = first; working != nullptr; working = working->next) {
        put(working->value, valuewidth);
    }
    new_line();
}

}  // namespace linkedlistdemo
