// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises' tests: the same tests for the learner's files and for the
// answers. Each failure says what the function still has to do, and shows
// chains by their values, as { 1, 3 }, never by their addresses.
#include <cstdint>
#include <initializer_list>
#include <string>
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
using Reverse = chains;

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

// A link as a message shows it: the chain it starts, or the empty link.
std::string shown(link which) {
    return which == nullptr ? "the empty link"
                            : "the chain " + ::testing::PrintToString(valuesfrom(which));
}

TEST_F(InsertFront, PutsTheCellBeforeTheFirstOne) {
    link first = chainof({1, 3});
    const link c = cellof(2);
    insertfront(first, c);
    EXPECT_EQ(valuesfrom(c), (values{2, 1, 3}))
        << "the new cell must link to the cell that was first";
    EXPECT_TRUE(first == c) << "then first must link to the new cell, but it is " << shown(first);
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
    const link removed = removeafter(first);
    EXPECT_TRUE(removed == second)
        << "removeafter must return a link to the removed cell, the one holding 2, but it returned "
        << shown(removed);
    EXPECT_EQ(valuesfrom(first), (values{1, 3})) << "the cell before it must link past it";
    EXPECT_TRUE(second->next == nullptr)
        << "the removed cell must link to nothing, but it links to " << shown(second->next);
}

TEST_F(RemoveAfter, ChangesNothingAfterTheLastCell) {
    const link first = chainof({1, 2});
    const link removed = removeafter(first->next);
    EXPECT_TRUE(removed == nullptr)
        << "after the last cell there is nothing to remove, but removeafter returned "
        << shown(removed);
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
    EXPECT_TRUE(first == c) << "an empty chain must become the new cell alone, but first is "
                            << shown(first);
}

TEST_F(Reverse, TurnsTheChainAround) {
    link first = chainof({1, 2, 3});
    reverse(first);
    EXPECT_EQ(valuesfrom(first), (values{3, 2, 1}))
        << "first must start the chain backwards, from the cell that was last";
}

TEST_F(Reverse, LeavesAnEmptyChainEmpty) {
    link first = nullptr;
    reverse(first);
    EXPECT_TRUE(first == nullptr) << "an empty chain must stay empty, but first is "
                                  << shown(first);
}

}  // namespace
}  // namespace linkedlistdemo
