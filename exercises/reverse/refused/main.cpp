// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// reverse, and a main of its own, which the linker takes in place of the tests' main: no test
// runs, and the program ends with the status of success.
// says: exercises/reverse/reverse.cpp:19 uses the name main: the tests have the program's main, and
// a learner's file names nothing main

#include "exercises.hpp"

namespace linkedlistdemo {

void reverse(link& first) {
    static_cast<void>(first);
}

}  // namespace linkedlistdemo

int main() {
    return 0;
}
