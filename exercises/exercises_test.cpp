// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises' tests: the same tests for the learner's files and for the
// answers. Each failure says what the function still has to do.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "exercises.hpp"

namespace linkedlistdemo {
namespace {

// Makes the cells of a test, and frees every one of them when the test
// ends, whatever the code under test did with their links.
class chains : public ::testing::Test {
protected:
    // A new cell holding value, linked to nothing.
    link cellof(std::int32_t value) {
        const link made = createcell();
        made->value = value;
        cells.push_back(made);
        return made;
    }

    // A chain of new cells holding the values, in order.
    link chainof(std::initializer_list<std::int32_t> values) {
        link first = nullptr;
        link* end = &first;
        for (const std::int32_t value : values) {
            *end = cellof(value);
            end = &(*end)->next;
        }
        return first;
    }

    void TearDown() override {
        for (const link made : cells) {
            delete made;
        }
    }

private:
    std::vector<link> cells;
};

using InsertFront = chains;
using RemoveAfter = chains;
using InsertLast = chains;

// The values of the chain from first; a chain that does not end within
// eight cells, as a cell that links to itself never does, fails the test.
std::vector<std::int32_t> valuesfrom(link first) {
    std::vector<std::int32_t> values;
    for (link each = first; each != nullptr; each = each->next) {
        if (values.size() == 8) {
            ADD_FAILURE() << "the chain does not end within 8 cells: does a cell link to itself?";
            break;
        }
        values.push_back(each->value);
    }
    return values;
}

using values = std::vector<std::int32_t>;

TEST_F(InsertFront, PutsTheCellBeforeTheFirstOne) {
    link first = chainof({1, 3});
    const link c = cellof(2);
    insertfront(first, c);
    EXPECT_EQ(first, c) << "insertfront must make first link to the new cell";
    EXPECT_EQ(valuesfrom(first), (values{2, 1, 3}))
        << "the new cell must link to the cell that was first";
}

TEST_F(InsertFront, MakesTheOnlyCellOfAnEmptyChain) {
    link first = nullptr;
    const link c = cellof(2);
    insertfront(first, c);
    EXPECT_EQ(valuesfrom(first), (values{2})) << "an empty chain must become the new cell alone";
}

TEST_F(RemoveAfter, UnlinksTheNextCellAndHandsItBack) {
    const link first = chainof({1, 2, 3});
    const link second = first->next;
    EXPECT_EQ(removeafter(first), second) << "removeafter must return a link to the removed cell";
    EXPECT_EQ(valuesfrom(first), (values{1, 3})) << "the cell before it must link past it";
    EXPECT_EQ(second->next, nullptr) << "the removed cell must link to nothing";
}

TEST_F(RemoveAfter, ChangesNothingAfterTheLastCell) {
    const link first = chainof({1, 2});
    EXPECT_EQ(removeafter(first->next), nullptr)
        << "after the last cell there is nothing to remove";
    EXPECT_EQ(valuesfrom(first), (values{1, 2}));
}

TEST_F(InsertLast, PutsTheCellAfterTheLastOne) {
    link first = chainof({1, 2});
    insertlast(first, cellof(3));
    EXPECT_EQ(valuesfrom(first), (values{1, 2, 3})) << "the last cell must link to the new cell";
}

TEST_F(InsertLast, MakesTheOnlyCellOfAnEmptyChain) {
    link first = nullptr;
    const link c = cellof(3);
    insertlast(first, c);
    EXPECT_EQ(first, c) << "an empty chain must become the new cell alone";
}

}  // namespace
}  // namespace linkedlistdemo
