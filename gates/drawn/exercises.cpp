// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises on the chains that doc/exercises.md draws, each call on a
// line of its own, as the page's caption writes it, and a line after it, so
// that a debugger stopped at the call draws the links before it, and after
// one step, the links after it.
#include <cstdint>

#include "exercises.hpp"

namespace linkedlistdemo {
namespace {

link cellof(std::int32_t value, link next = nullptr) {
    const link made = createcell();
    made->value = value;
    made->next = next;
    return made;
}

void front() {
    link first = cellof(1, cellof(3));
    const link c = cellof(2);
    insertfront(first, c);
    static_cast<void>(first);
}

void remove() {
    const link a = cellof(1, cellof(2, cellof(3)));
    link removed = nullptr;
    removed = removeafter(a);
    static_cast<void>(removed);
}

void search() {
    const link first = cellof(1, cellof(2, cellof(3)));
    link found = nullptr;
    found = find(first, 2);
    static_cast<void>(found);
}

void last() {
    link first = cellof(1, cellof(2));
    const link c = cellof(3);
    insertlast(first, c);
    static_cast<void>(first);
}

void empty() {
    link first = cellof(1, cellof(2, cellof(3)));
    clear(first);
    static_cast<void>(first);
}

void backwards() {
    link first = cellof(1, cellof(2, cellof(3)));
    reverse(first);
    static_cast<void>(first);
}

}  // namespace
}  // namespace linkedlistdemo

int main() {
    linkedlistdemo::front();
    linkedlistdemo::search();
    linkedlistdemo::last();
    linkedlistdemo::remove();
    linkedlistdemo::empty();
    linkedlistdemo::backwards();
}
