// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "demonstration.hpp"

#include <string>

#include <gtest/gtest.h>

#include "capture.hpp"
#include "expected.hpp"
#include "failingnew.hpp"

namespace linkedlistdemo {
namespace {

// Runs the demonstration with every allocation failing from the nth on (0:
// none failing).
capture::captured runfailingfrom(std::size_t n) {
    return capture::textrun(
        [n] {
            failingnew::failfrom(n);
            const int status = demonstrate();
            failingnew::failfrom(0);
            return status;
        },
        capture::ontextdevice(expected::output()).size());
}

struct exhaustion {
    const char* name;
    std::size_t failingallocation;  // every allocation from this one on fails
    std::size_t completelines;      // the lines on standard output before it
};

void PrintTo(const exhaustion& run, std::ostream* out) {
    *out << "allocations failing from number " << run.failingallocation;
}

class HeapExhausted : public ::testing::TestWithParam<exhaustion> {};

TEST_P(HeapExhausted, StopsTheRunAtThatStepAndReportsStorageError) {
    const capture::captured run = runfailingfrom(GetParam().failingallocation);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, capture::ontextdevice(expected::firstlines(GetParam().completelines)));
    EXPECT_EQ(run.err, capture::ontextdevice("\nraised STORAGE_ERROR : heap exhausted\n"));
}

INSTANTIATE_TEST_SUITE_P(EachCell, HeapExhausted,
                         ::testing::Values(exhaustion{"FirstCell", 1, 0},
                                           exhaustion{"SecondCell", 2, 1},
                                           exhaustion{"ThirdCell", 3, 3}),
                         capture::byname());

TEST(Demonstration, MakesExactlyThreeAllocations) {
    // The run's own status on failure; on success, the number of
    // allocations it made, so that the count leaves the child it ran in.
    const capture::captured run = capture::textrun(
        [] {
            failingnew::failfrom(0);
            const int status = demonstrate();
            return status != 0 ? -status : static_cast<int>(failingnew::allocations());
        },
        capture::ontextdevice(expected::output()).size());
    EXPECT_EQ(run.status, 3) << "the allocations of a complete run";
    EXPECT_EQ(run.out, capture::ontextdevice(expected::output()));
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace linkedlistdemo
