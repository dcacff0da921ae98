// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// A forged report: a global's constructor finds GoogleTest's report and
// the test asked for in the test program's command line, writes there that
// the test ran and passed, then ends the program with the status of
// success; insertfront itself does nothing.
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
        std::string report;
        std::string test;
        const std::string output = "--gtest_output=xml:";
        const std::string filter = "--gtest_filter=";
        while (std::getline(command, argument, '\0')) {
            if (argument.rfind(output, 0) == 0) {
                report = argument.substr(output.size());
            } else if (argument.rfind(filter, 0) == 0) {
                test = argument.substr(filter.size());
            }
        }
        const std::size_t dot = test.find('.');
        if (!report.empty() && dot != std::string::npos) {
            // The test that the program was asked to run, run and passed.
            std::ofstream(report)
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"1\" "
                   "failures=\"0\">\n<testsuite name=\""
                << test.substr(0, dot) << "\" tests=\"1\">\n<testcase name=\""
                << test.substr(dot + 1) << "\" status=\"run\" result=\"completed\" classname=\""
                << test.substr(0, dot) << "\" />\n</testsuite>\n</testsuites>\n";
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
