// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of insertlast, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chains.hpp"
#include "learner.hpp"

namespace linkedlistdemo {
namespace {

using InsertLast = chains;
using learner::insertlast;

TEST_F(InsertLast, PutsTheCellAfterTheLastOne) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        cells chain = chainof(length);
        link first = chain.front();
        const link c = cellof(newvalue);
        insertlast(first, c);
        if (first != chain.front()) {
            ADD_FAILURE() << "first must stay the cell holding " << chainvalues.front()
                          << ", since the chain was not empty, but it is " << shown(first)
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
    const link c = cellof(newvalue);
    insertlast(first, c);
    if (first != c) {
        ADD_FAILURE() << "an empty chain must become the new cell alone, but first is "
                      << shown(first);
    }
}

using InsertLastWhenGraded = chains;

TEST_F(InsertLastWhenGraded, PutsTheCellAfterTheLastOne) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        SCOPED_TRACE(ongradedchain(values));
        cells chain = chainwith(values);
        link first = chain.empty() ? nullptr : chain.front();
        const link c = cellof(newvalue);
        insertlast(first, c);
        if (HasFailure()) {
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

}  // namespace
}  // namespace linkedlistdemo
