// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of removeafter, on the learner's file and on the answer: a program of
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

using RemoveAfter = chains;
using learner::removeafter;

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
            if (!unfreed(next)) {
                ADD_FAILURE() << "removeafter must hand the removed cell back, but it freed it: "
                                 "the caller frees it, once it is done with it";
                return;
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

using RemoveAfterWhenGraded = chains;

TEST_F(RemoveAfterWhenGraded, UnlinksTheNextCellAndHandsItBack) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        if (values.empty()) {
            continue;
        }
        // After a cell picked anywhere, the last among them.
        const std::size_t after = gradedpicks()() % values.size();
        SCOPED_TRACE(ongradedchain(values) + ", after its cell " + std::to_string(after + 1));
        cells chain = chainwith(values);
        const link next = after + 1 < chain.size() ? chain.at(after + 1) : nullptr;
        const link removed = removeafter(chain.at(after));
        if (HasFailure()) {
            return;
        }
        if (removed != next) {
            ADD_FAILURE() << "removeafter must return " << placein(chain, next)
                          << ", the cell after the one it is given, but it returned "
                          << placein(chain, removed);
            return;
        }
        if (next != nullptr) {
            if (!unfreed(next)) {
                ADD_FAILURE() << "removeafter must hand the removed cell back, but it freed it: "
                                 "the caller frees it, once it is done with it";
                return;
            }
            if (next->next != nullptr) {
                ADD_FAILURE() << "the removed cell must link to nothing, but it links to "
                              << placein(chain, next->next);
                return;
            }
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(after) + 1);
        }
        expectchain("the chain", chain.front(), chain,
                    "the cell before the removed one must link past it, and no other link changes");
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace linkedlistdemo
