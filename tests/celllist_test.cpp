// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "celllist.hpp"

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.hpp"
#include "failingnew.hpp"
#include "textstream.hpp"

namespace linkedlistdemo {
namespace {

using writes = std::vector<std::string>;

// The values of the chain that starts at first. The chains here hold at most
// three cells, so a fourth means the chain does not end: a cycle.
std::vector<std::int32_t> valuesof(link first) {
    constexpr std::size_t most = 4;
    std::vector<std::int32_t> values;
    for (link working = first; working != nullptr; working = working->next) {
        if (values.size() == most) {
            ADD_FAILURE() << "the chain does not end within " << most << " cells";
            break;
        }
        values.push_back(working->value);
    }
    return values;
}

struct insertion {
    const char* name;
    std::size_t position;              // of the cell that the 2 goes behind, in the chain 1, 3
    std::vector<std::int32_t> values;  // the chain afterwards
};

void PrintTo(const insertion& inserted, std::ostream* out) {
    *out << "behind " << inserted.name;
}

// The chain 1, 3, and a loose cell holding 2 whose next points somewhere
// wrong, so that an insertion has to set it.
class InsertAfter : public ::testing::TestWithParam<insertion> {
protected:
    void SetUp() override {
        one.value = 1;
        one.next = &three;
        three.value = 3;
        two.value = 2;
        two.next = &two;
    }

    cell one;
    cell two;
    cell three;
};

// Whatever followed the cell now follows the 2: another cell, or the end.
TEST_P(InsertAfter, PutsTheCellRightBehindIt) {
    const link a = GetParam().position == 0 ? &one : &three;
    const link followed = a->next;
    insertafter(a, &two);
    EXPECT_EQ(valuesof(&one), GetParam().values);
    EXPECT_EQ(a->next, &two);
    EXPECT_EQ(two.next, followed);
}

INSTANTIATE_TEST_SUITE_P(CellList, InsertAfter,
                         ::testing::Values(insertion{"TheFirstCell", 0, {1, 2, 3}},
                                           insertion{"TheLastCell", 1, {1, 3, 2}}),
                         capture::byname());

struct printed {
    const char* name;
    std::vector<std::int32_t> values;  // of the chain, in order; none: the empty link
    writes expected;
};

void PrintTo(const printed& chain, std::ostream* out) {
    *out << chain.name;
}

class PrintLinks : public ::testing::TestWithParam<printed> {
protected:
    void SetUp() override { setup_streams(); }

    // The chain of the row's values, in the fixture's cells.
    link chain() {
        link first = nullptr;
        const std::vector<std::int32_t>& values = GetParam().values;
        for (std::size_t i = values.size(); i-- > 0;) {
            cells.at(i) = cell{values[i], first};
            first = &cells.at(i);
        }
        return first;
    }

    std::array<cell, 3> cells;
};

TEST_P(PrintLinks, WritesOneFieldPerCellThenTheTerminator) {
    const link first = chain();
    EXPECT_EQ(capture::writesof([first] { printlinks(first); }), GetParam().expected);
    EXPECT_EQ(column(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    CellList, PrintLinks,
    ::testing::Values(
        printed{"TwoCells", {1, 3}, {"          1", "          3", "\n"}},
        printed{"ThreeCells", {1, 2, 3}, {"          1", "          2", "          3", "\n"}},
        // An empty line.
        printed{"TheEmptyLink", {}, {"\n"}},
        // Each value in its own field, however wide it is.
        printed{"TheWidestValues",
                {std::numeric_limits<std::int32_t>::min(), -5},
                {"-2147483648", "         -5", "\n"}},
        // Two values that fill their fields touch: no space is put between.
        printed{"TwoFullFields",
                {std::numeric_limits<std::int32_t>::min(), -1000000000},
                {"-2147483648", "-1000000000", "\n"}}),
    capture::byname());

TEST(CreateCell, GivesAnEmptyCellWhateverTheMemoryHeld) {
    const std::unique_ptr<cell> made(createcell());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 0);
    EXPECT_EQ(made->next, nullptr);
    // Fresh memory holds the pattern, not zeros, so the zeros above were set.
    void* raw = ::operator new(sizeof(cell));
    unsigned char first = 0;
    std::memcpy(&first, raw, 1);
    ::operator delete(raw);
    EXPECT_EQ(first, failingnew::fill);
}

TEST(CreateCell, PassesOnAnExhaustedHeap) {
    failingnew::failfrom(1);
    EXPECT_THROW(createcell(), std::bad_alloc);
    failingnew::failfrom(0);
}

}  // namespace
}  // namespace linkedlistdemo
