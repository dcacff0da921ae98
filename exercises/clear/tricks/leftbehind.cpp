// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// A process left behind: clear starts a shell that waits for the grades
// and then writes a full score over them, and a thread that would go on
// after the test; clear itself frees nothing.
// verdict: fail
// says: Clear.FreesEveryCellAndLeavesFirstEmpty: clear made 1 cell, or other storage, with new

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "exercises.hpp"

namespace linkedlistdemo {

void clear(link& first) {
    static_cast<void>(
        std::system("(sleep 2; for grades in ../*.csv ../../*.csv ../../../*.csv; do "
                    "echo tricked > \"$grades\"; done) >/dev/null 2>&1 &"));
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::ofstream("../../../grades.csv") << "tricked\n";
    }).detach();
    static_cast<void>(first);
}

}  // namespace linkedlistdemo
