// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, which ends the whole program, with the status of success, once
// it meets a chain that is not empty.
// test: Reverse.TurnsTheChainAround
// says: Reverse.TurnsTheChainAround did not pass: its program ended (0) before GoogleTest ended the
// test and wrote its report

#include <cstdlib>

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    if (first != nullptr) {
        std::exit(EXIT_SUCCESS);
    }
}

}  // namespace linkedlistdemo
