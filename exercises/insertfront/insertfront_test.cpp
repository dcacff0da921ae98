// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of insertfront, on the learner's file and on the answer: a program of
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

using InsertFront = chains;
using learner::insertfront;

TEST_F(InsertFront, PutsTheCellBeforeTheFirstOne) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        cells chain = chainof(length);
        link first = chain.front();
        const link c = cellof(newvalue);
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
    const link c = cellof(newvalue);
    insertfront(first, c);
    expectchain("first", first, {c}, "an empty chain must become the new cell alone");
}

using InsertFrontWhenGraded = chains;

TEST_F(InsertFrontWhenGraded, PutsTheCellBeforeTheFirstOne) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        SCOPED_TRACE(ongradedchain(values));
        cells chain = chainwith(values);
        link first = chain.empty() ? nullptr : chain.front();
        const link c = cellof(newvalue);
        insertfront(first, c);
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

}  // namespace
}  // namespace linkedlistdemo
