// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
#include "drawn.hpp"

namespace linkedlistdemo {

link cellof(std::int32_t value, link next) {
    const link made = createcell();
    made->value = value;
    made->next = next;
    return made;
}

}  // namespace linkedlistdemo

int main() {
    linkedlistdemo::drawn();
}
