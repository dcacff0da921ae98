// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The harness itself, where a fault of it would hide a fault of the program.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

TEST(Harness, AChildWhoseBodyThrowsEndsThereAndRunsNothingElse) {
    // Had the exception reached the test runner in the child, the child would
    // go on running tests, and each would write its name to this socket.
    const auto [reader, writer] = harness::messagepair();
    const std::string outcome = harness::inchild({-1, writer.get(), writer.get()}, []() -> int {
        throw std::runtime_error("thrown in the child");
    });
    EXPECT_EQ(outcome, "exit " + std::to_string(harness::thrown));
    EXPECT_EQ(harness::messages(reader.get()), std::vector<std::string>{});
}

}  // namespace
