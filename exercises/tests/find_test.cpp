// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of find, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
#include <cstddef>
#include <cstdint>

#include "chains.hpp"

namespace linkedlistdemo {
namespace {

using Find = chains;

TEST_F(Find, ReturnsTheFirstCellHoldingTheValue) {
    for (const std::size_t length : lengths) {
        // The value of each cell in turn: the first, the middle and the last
        // cell, whatever the length.
        for (std::size_t place = 0; place < length; ++place) {
            SCOPED_TRACE(onchainof(length) + ", the value of its cell " +
                         std::to_string(place + 1));
            const cells chain = chainof(length);
            const link found = find(chain.front(), chainvalues.at(place));
            if (found != chain[place]) {
                ADD_FAILURE() << "find must return its cell " << place + 1 << ", which holds "
                              << chainvalues.at(place) << ", but it returned "
                              << placein(chain, found)
                              << "; walk the chain from first, cell by cell, up to and with the "
                                 "last one, and return the cell that holds the value";
            }
            expectchain("the chain", chain.front(), chain, "find changes no link");
            if (HasFailure()) {
                return;
            }
        }
    }
    // Two cells hold 7: the first of them is the one.
    const cells chain = chainwith({2, 7, 7});
    const link found = find(chain.front(), 7);
    if (found != chain[1]) {
        ADD_FAILURE() << "on the chain { 2, 7, 7 }, find of 7 must return its cell 2, the first "
                         "that holds 7, but it returned "
                      << placein(chain, found) << ": return the first cell that holds it";
    }
}

TEST_F(Find, ReturnsTheEmptyLinkWhenNoCellHoldsIt) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        const cells chain = chainof(length);
        const link found = find(chain.front(), 0);
        if (found != nullptr) {
            ADD_FAILURE() << "no cell holds 0, so find must return the empty link, but it returned "
                          << placein(chain, found);
            return;
        }
        expectchain("the chain", chain.front(), chain, "find changes no link");
        if (HasFailure()) {
            return;
        }
    }
    const link found = find(nullptr, 1);
    if (found != nullptr) {
        ADD_FAILURE() << "an empty chain holds nothing, so find must return the empty link, but "
                         "it returned "
                      << shown(found);
    }
}

}  // namespace
}  // namespace linkedlistdemo
