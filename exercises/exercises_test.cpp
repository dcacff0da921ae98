// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises' tests: the same tests for the learner's files and for the
// answers. Each test holds the cells it made and checks the chain cell by
// cell: the very cells linked, in order, none made, lost or changed in
// value, on chains of several lengths, so that an answer written for one
// length, or one that moves values instead of links, fails. Each failure
// says what the function still has to do, and shows chains by their values,
// as { 1, 3 }, never by their addresses.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exercises.hpp"

namespace linkedlistdemo {
namespace {

using cells = std::vector<link>;

// The lengths of chain that each exercise is tried on: a function written
// for one length fails on another.
constexpr std::array<std::size_t, 3> lengths{1, 2, 5};

// Makes the cells of a test, and frees every one of them when the test
// ends, whatever the code under test did with their links.
class chains : public ::testing::Test {
protected:
    // A new cell holding value, linked to nothing.
    link cellof(std::int32_t value) {
        const link made = createcell();
        made->value = value;
        madewith[made] = value;
        return made;
    }

    // A chain of length new cells holding 1, 2, 3 ..., in order.
    cells chainof(std::size_t length) {
        cells chain;
        for (std::size_t each = 1; each <= length; ++each) {
            chain.push_back(cellof(static_cast<std::int32_t>(each)));
            chained.push_back(chain.back());
            if (each > 1) {
                chain[each - 2]->next = chain.back();
            }
        }
        return chain;
    }

    // The chain from first, as a message shows it: its values, or the empty
    // link.
    [[nodiscard]] std::string shown(link first) const {
        if (first == nullptr) {
            return "the empty link";
        }
        if (madewith.count(first) == 0) {
            return "a cell that the test did not make: link the cells you are given, not copies "
                   "of them, and make no cell";
        }
        std::string text = "the chain {";
        std::size_t count = 0;
        for (link each = first; each != nullptr; each = each->next) {
            if (++count > madewith.size()) {
                return text + " ... } that does not end";
            }
            text += (count == 1 ? " " : ", ") + std::to_string(each->value);
        }
        return text + " }";
    }

    // The values that the cells were made with, as a message shows them.
    [[nodiscard]] std::string valuesof(const cells& chain) const {
        std::string text = "{";
        for (const link each : chain) {
            text += (each == chain.front() ? " " : ", ") + std::to_string(madewith.at(each));
        }
        return text + " }";
    }

    // What is wrong with the chain from first, which must be the cells
    // expected, in order, each still holding the value it was made with;
    // empty when nothing is. It stops at the first cell past what can be
    // right, so a chain that does not end never hangs the test.
    [[nodiscard]] std::string wrongwith(link first, const cells& expected) const {
        for (const auto& [made, value] : madewith) {
            if (made->value != value) {
                return "the cell made with " + std::to_string(value) + " now holds " +
                       std::to_string(made->value) +
                       ": the function must change links, not move values from cell to cell";
            }
        }
        cells seen;
        for (link each = first; each != nullptr; each = each->next) {
            const std::string place = "its cell " + std::to_string(seen.size() + 1);
            if (madewith.count(each) == 0) {
                return place +
                       " is a cell that the test did not make: link the cells you are given, "
                       "not copies of them, and make no cell";
            }
            if (std::find(seen.begin(), seen.end(), each) != seen.end()) {
                return place + " is the cell holding " + std::to_string(each->value) +
                       " again: the chain does not end, since a cell links back to one before it";
            }
            if (seen.size() == expected.size()) {
                return "it goes on past its last cell, to the cell holding " +
                       std::to_string(each->value);
            }
            if (each != expected[seen.size()]) {
                return place + " is the cell holding " + std::to_string(each->value) +
                       ", where the cell holding " +
                       std::to_string(madewith.at(expected[seen.size()])) + " must be" +
                       lost(first, expected);
            }
            seen.push_back(each);
        }
        if (seen.empty()) {
            return "it is the empty link";
        }
        if (seen.size() < expected.size()) {
            return "it ends after " + std::to_string(seen.size()) +
                   (seen.size() == 1 ? " cell" : " cells") + ", before the cell holding " +
                   std::to_string(madewith.at(expected[seen.size()])) + lost(first, expected);
        }
        return "";
    }

    // The cells expected that were in a chain before, and that the chain from
    // first no longer reaches, as a message adds them; empty when it reaches
    // them all.
    [[nodiscard]] std::string lost(link first, const cells& expected) const {
        cells reached;
        for (link each = first; each != nullptr && reached.size() <= madewith.size();
             each = each->next) {
            reached.push_back(each);
        }
        std::string values;
        for (const link each : expected) {
            if (std::find(chained.begin(), chained.end(), each) != chained.end() &&
                std::find(reached.begin(), reached.end(), each) == reached.end()) {
                values += (values.empty() ? "" : ", ") + std::to_string(madewith.at(each));
            }
        }
        return values.empty() ? ""
                              : ", and the chain has lost the cells holding " + values +
                                    ": was a link changed before the link it held was kept?";
    }

    // Fails the test, with what is wrong and the hint, unless the chain from
    // first is the cells expected: first is named as what.
    void expectchain(const char* what, link first, const cells& expected,
                     const std::string& hint) const {
        const std::string fault = wrongwith(first, expected);
        if (!fault.empty()) {
            ADD_FAILURE() << what << " must start the cells " << valuesof(expected) << ", but "
                          << fault << "; " << hint;
        }
    }

    void TearDown() override {
        for (const auto& made : madewith) {
            delete made.first;
        }
    }

private:
    std::map<link, std::int32_t> madewith;  // every cell made, and its value then
    cells chained;                          // the cells made in a chain
};

using InsertFront = chains;
using RemoveAfter = chains;
using InsertLast = chains;
using Reverse = chains;

// The test's trace line for a chain of length cells.
std::string onchainof(std::size_t length) {
    return "on a chain of " + std::to_string(length) + (length == 1 ? " cell" : " cells");
}

TEST_F(InsertFront, PutsTheCellBeforeTheFirstOne) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        cells chain = chainof(length);
        link first = chain.front();
        const link c = cellof(0);
        insertfront(first, c);
        if (c->next != chain.front()) {
            ADD_FAILURE() << "the new cell must link to the cell that was first, but it links to "
                          << shown(c->next);
        }
        if (first != c) {
            ADD_FAILURE() << "then first must link to the new cell, but it is " << shown(first);
        }
        if (HasFailure()) {
            return;
        }
        chain.insert(chain.begin(), c);
        expectchain("first", first, chain, "insertfront changes two links, and no other");
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(InsertFront, MakesTheOnlyCellOfAnEmptyChain) {
    link first = nullptr;
    const link c = cellof(0);
    insertfront(first, c);
    expectchain("first", first, {c}, "an empty chain must become the new cell alone");
}

TEST_F(RemoveAfter, UnlinksTheNextCellAndHandsItBack) {
    for (const std::size_t length : {std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
        // After the first cell, and after the one before the last.
        for (const std::size_t after : {std::size_t{0}, length - 2}) {
            SCOPED_TRACE(onchainof(length) + ", after its cell " + std::to_string(after + 1));
            cells chain = chainof(length);
            const link a = chain[after];
            const link next = chain[after + 1];
            const link removed = removeafter(a);
            if (removed != next) {
                ADD_FAILURE() << "removeafter must return a link to the removed cell, the one "
                                 "holding "
                              << after + 2 << ", but it returned " << shown(removed);
            }
            if (next->next != nullptr) {
                ADD_FAILURE() << "the removed cell must link to nothing, but it links to "
                              << shown(next->next);
            }
            if (HasFailure()) {
                return;
            }
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(after) + 1);
            expectchain("the chain", chain.front(), chain,
                        "the cell before the removed one must link past it");
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST_F(RemoveAfter, ChangesNothingAfterTheLastCell) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        const cells chain = chainof(length);
        const link removed = removeafter(chain.back());
        if (removed != nullptr) {
            ADD_FAILURE() << "after the last cell there is nothing to remove, but removeafter "
                             "returned "
                          << shown(removed);
            return;
        }
        expectchain("the chain", chain.front(), chain,
                    "removeafter of the last cell changes nothing");
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(InsertLast, PutsTheCellAfterTheLastOne) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        cells chain = chainof(length);
        link first = chain.front();
        const link c = cellof(static_cast<std::int32_t>(length) + 1);
        insertlast(first, c);
        if (first != chain.front()) {
            ADD_FAILURE() << "first must stay the cell holding 1, since the chain was not empty, "
                             "but it is "
                          << shown(first)
                          << ": walk the chain with a link of your own, not with first";
            return;
        }
        chain.push_back(c);
        expectchain("first", first, chain,
                    "the cell that was last must link to the new cell c itself, whatever the "
                    "chain's length: walk to the last cell");
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(InsertLast, MakesTheOnlyCellOfAnEmptyChain) {
    link first = nullptr;
    const link c = cellof(0);
    insertlast(first, c);
    if (first != c) {
        ADD_FAILURE() << "an empty chain must become the new cell alone, but first is "
                      << shown(first);
    }
}

TEST_F(Reverse, TurnsTheChainAround) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        cells chain = chainof(length);
        link first = chain.front();
        reverse(first);
        std::reverse(chain.begin(), chain.end());
        expectchain("first", first, chain,
                    "reverse relinks the cells, whatever the chain's length, so that the cell "
                    "that was last comes first");
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(Reverse, LeavesAnEmptyChainEmpty) {
    link first = nullptr;
    reverse(first);
    if (first != nullptr) {
        ADD_FAILURE() << "an empty chain must stay empty, but first is " << shown(first);
    }
}

}  // namespace
}  // namespace linkedlistdemo
