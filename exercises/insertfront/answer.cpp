// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// One way to write insertfront.

#include "exercises.hpp"

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    // As in insertafter, the new cell first takes over the link it goes in
    // front of, and only then is that link pointed at it.
    c->next = first;
    first = c;
}

}  // namespace linkedlistdemo
