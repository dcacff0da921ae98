// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The cell list: singly linked cells on the heap, and what the
// demonstration does with chains of them.
#pragma once

#include <cstdint>

namespace linkedlistdemo {

struct cell;

// A non-owning reference to a cell on the heap; the empty link ends a chain.
using link = cell*;

// One list element.
struct cell {
    std::int32_t value = 0;  // what the cell holds
    link next = nullptr;     // the following cell of the chain
};

// Allocates a cell holding 0 and linked to nothing. Cells are never freed;
// they live until the process ends. Throws std::bad_alloc when the heap is
// exhausted.
link createcell();

// Links the cell c into the chain right after the cell a: afterwards a->next
// is c, and c->next is the cell that followed a before (the empty link when a
// was last). a must not be the empty link.
void insertafter(link a, link c);

// Writes the chain that starts at first as one line on standard output: each
// value as a field of width 11, then a line terminator.
void printlinks(link first);

}  // namespace linkedlistdemo
