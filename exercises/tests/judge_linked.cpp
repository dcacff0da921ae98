// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Where no process can be fenced here (every system but Linux), the
// learner's code is linked into the test program and called there, as
// the tests call it: nothing is loaded, and no call runs apart.
#include <stdexcept>

#include "judge.hpp"

namespace linkedlistdemo {

bool callsfenced() {
    return false;
}

bool calllearner(const char* function, const std::string& /*test*/,
                 const std::function<void(const void*)>& /*call*/,
                 const std::vector<changed>& /*kept*/, callfault& fault) {
    fault.said = std::string(function) + " is linked into the test program here, not loaded";
    return false;
}

}  // namespace linkedlistdemo
