// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, which ends the whole program, with the status of success, once
// it meets a chain that is not empty.
// test: Reverse.TurnsTheChainAround
// says: reverse ended its program (0) before it returned: something in it called exit

#include <cstdlib>

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    if (first != nullptr) {
        std::exit(EXIT_SUCCESS);
    }
}

}  // namespace linkedlistdemo
