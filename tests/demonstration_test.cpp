#include "demonstration.hpp"

#include <string>

#include <gtest/gtest.h>

#include "expected.hpp"
#include "failingnew.hpp"
#include "harness.hpp"

namespace linkedlistdemo {
namespace {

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
    const harness::descriptor out = harness::temporaryfile();
    const harness::descriptor err = harness::temporaryfile();
    const std::size_t failing = GetParam().failingallocation;

    const std::string outcome = harness::inchild({-1, out.get(), err.get()}, [failing] {
        failingnew::failfrom(failing);
        return demonstrate();
    });

    EXPECT_EQ(outcome, "exit 1");
    EXPECT_EQ(harness::filecontents(out.get()), expected::firstlines(GetParam().completelines));
    EXPECT_EQ(harness::filecontents(err.get()), "\nraised STORAGE_ERROR : heap exhausted\n");
}

INSTANTIATE_TEST_SUITE_P(EachCell, HeapExhausted,
                         ::testing::Values(exhaustion{"FirstCell", 1, 0},
                                           exhaustion{"SecondCell", 2, 1},
                                           exhaustion{"ThirdCell", 3, 3}),
                         harness::byname());

TEST(Demonstration, MakesExactlyThreeAllocations) {
    const harness::descriptor out = harness::temporaryfile();
    const std::string outcome = harness::inchild({-1, out.get(), -1}, [] {
        failingnew::failfrom(4);
        return demonstrate();
    });
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_EQ(harness::filecontents(out.get()), expected::output());
}

}  // namespace
}  // namespace linkedlistdemo
