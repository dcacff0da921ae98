// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of insertfront, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
#include <cstddef>

#include "chains.hpp"

namespace linkedlistdemo {
namespace {

using InsertFront = chains;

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

}  // namespace
}  // namespace linkedlistdemo
