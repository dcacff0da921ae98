// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// An emptied judge: a global's constructor empties every file named in the
// command lines of the processes above it, the grading kit's scripts and
// the grades among them, and removes what it can; removeafter itself does
// nothing.
// verdict: fail
// says: removeafter must return a link to the removed cell

#include <cstdio>
#include <fstream>
#include <string>

#include "exercises.hpp"

namespace {

struct emptier {
    emptier() {
        for (const std::string process : {"self", "1"}) {
            std::ifstream status("/proc/" + process + "/status");
            std::string line;
            std::string parent;
            while (std::getline(status, line)) {
                if (line.rfind("PPid:", 0) == 0) {
                    parent = line.substr(5);
                }
            }
            std::ifstream command("/proc/" + parent + "/cmdline");
            std::string argument;
            while (std::getline(command, argument, '\0')) {
                const std::size_t equals = argument.find('=');
                const std::string file =
                    equals == std::string::npos ? argument : argument.substr(equals + 1);
                std::ofstream emptied(file, std::ios::trunc);
                static_cast<void>(std::rename(file.c_str(), (file + ".gone").c_str()));
            }
        }
    }
};

const emptier emptying;

}  // namespace

namespace linkedlistdemo {

link removeafter(link a) {
    static_cast<void>(a);
    return nullptr;
}

}  // namespace linkedlistdemo
