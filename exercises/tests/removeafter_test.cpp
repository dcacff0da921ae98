// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of removeafter, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
#include <cstddef>

#include "chains.hpp"

namespace linkedlistdemo {
namespace {

using RemoveAfter = chains;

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
                              << chainvalues.at(after + 1) << ", but it returned "
                              << shown(removed);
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

}  // namespace
}  // namespace linkedlistdemo
