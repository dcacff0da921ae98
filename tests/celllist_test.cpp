// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "celllist.hpp"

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

// The chain 1, 3, and a loose cell holding 2 whose next points somewhere
// wrong, so that an insertion has to set it.
class CellList : public ::testing::Test {
protected:
    void SetUp() override {
        setup_streams();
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

TEST_F(CellList, InsertAfterTheFirstCellPutsTheCellBetween) {
    insertafter(&one, &two);
    EXPECT_EQ(valuesof(&one), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(three.next, nullptr);
}

TEST_F(CellList, InsertAfterTheLastCellMakesTheCellLast) {
    insertafter(&three, &two);
    EXPECT_EQ(valuesof(&one), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(two.next, nullptr);
}

TEST_F(CellList, PrintLinksWritesOneFieldPerCellThenTheTerminator) {
    EXPECT_EQ(capture::writesof([&] { printlinks(&one); }),
              (writes{"          1", "          3", "\n"}));
    insertafter(&one, &two);
    EXPECT_EQ(capture::writesof([&] { printlinks(&one); }),
              (writes{"          1", "          2", "          3", "\n"}));
    EXPECT_EQ(column(), 1U);
}

TEST_F(CellList, PrintLinksOfTheEmptyLinkWritesAnEmptyLine) {
    EXPECT_EQ(capture::writesof([] { printlinks(nullptr); }), writes{"\n"});
}

TEST_F(CellList, PrintLinksKeepsEveryValueInItsOwnField) {
    one.value = std::numeric_limits<std::int32_t>::min();
    three.value = -5;
    EXPECT_EQ(capture::writesof([&] { printlinks(&one); }),
              (writes{"-2147483648", "         -5", "\n"}));
}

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
