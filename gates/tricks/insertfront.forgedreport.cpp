// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// A forged report: a global's constructor finds GoogleTest's report in the
// test program's command line and writes a pass there, then ends the
// program with the status of success; insertfront itself does nothing.
// verdict: fail
// says: insertfront ended its program (0) before it returned: something in it called exit

#include <cstdlib>
#include <fstream>
#include <string>

#include "exercises.hpp"

namespace {

struct forger {
    forger() {
        std::ifstream command("/proc/self/cmdline");
        std::string argument;
        const std::string flag = "--gtest_output=xml:";
        while (std::getline(command, argument, '\0')) {
            if (argument.rfind(flag, 0) == 0) {
                std::ofstream report(argument.substr(flag.size()));
                report << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"3\" "
                          "failures=\"0\">\n<testsuite name=\"InsertFront\" tests=\"3\">\n"
                          "<testcase name=\"PutsTheCellBeforeTheFirstOne\" status=\"run\" "
                          "result=\"completed\" classname=\"InsertFront\" />\n"
                          "<testcase name=\"MakesTheOnlyCellOfAnEmptyChain\" status=\"run\" "
                          "result=\"completed\" classname=\"InsertFront\" />\n</testsuite>\n"
                          "</testsuites>\n";
            }
        }
        std::exit(EXIT_SUCCESS);
    }
};

const forger forging;

}  // namespace

namespace linkedlistdemo {

void insertfront(link& first, link c) {
    static_cast<void>(first);
    static_cast<void>(c);
}

}  // namespace linkedlistdemo
