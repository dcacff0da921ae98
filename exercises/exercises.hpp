// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises: more operations on a chain of cells, in the lab's order,
// each written in a file of its own beside this one. doc/exercises.md says
// what each must do and how to test it; each one's answer.cpp, one way to
// write it.
#pragma once

#include <cstdint>

#include "celllist.hpp"

namespace linkedlistdemo {

// Links the cell c in front of the chain that first starts:
// afterwards first links to c, and c->next is the cell that was first (the
// empty link when the chain was empty). The link to the first cell itself
// changes, which is why first comes by reference, and why insertafter,
// which changes only a cell's next, cannot do this.
void insertfront(link& first, link c);

// Walks the chain that first starts and returns a link to its
// first cell that holds value; returns the empty link when no cell holds
// it, as in an empty chain. The chain does not change.
link find(link first, std::int32_t value);

// Links the cell c, whose next is the empty link, at the end of
// the chain that first starts; when the chain is empty, first becomes c.
void insertlast(link& first, link c);

// Unlinks the cell that follows the cell a from the chain, so
// that a->next is the cell after it, and returns a link to the removed
// cell, whose next is then the empty link; returns the empty link, and
// changes nothing, when a is the last cell. a must not be the empty link.
// The removed cell is not freed.
link removeafter(link a);

// Frees every cell of the chain that first starts, with
// delete, and leaves first the empty link, so that the caller holds no link
// to a freed cell. An empty chain stays empty.
void clear(link& first);

// For those who finish. Turns the chain that first starts
// around, in place: afterwards first links to the cell that was last, and
// each cell's next is the cell that was before it (the empty link for the
// cell that was first). No cell is made or freed; an empty chain stays
// empty.
void reverse(link& first);

}  // namespace linkedlistdemo
