// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of find, on the learner's file and on the answer: a program of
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

using Find = chains;
using learner::find;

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

using FindWhenGraded = chains;

TEST_F(FindWhenGraded, ReturnsTheFirstCellHoldingTheValue) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        SCOPED_TRACE(ongradedchain(values));
        const cells chain = chainwith(values);
        const link first = chain.empty() ? nullptr : chain.front();
        // The values of the first, the last and a cell between, and one that
        // no cell holds.
        std::vector<std::int32_t> sought;
        if (!values.empty()) {
            sought = {values.front(), values.back(), values.at(gradedpicks()() % values.size())};
        }
        std::int32_t absent = newvalue;
        while (std::find(values.begin(), values.end(), absent) != values.end()) {
            ++absent;
        }
        sought.push_back(absent);
        for (const std::int32_t value : sought) {
            const auto place = std::find(values.begin(), values.end(), value);
            const link expected = place == values.end()
                                      ? nullptr
                                      : chain.at(static_cast<std::size_t>(place - values.begin()));
            const link found = find(first, value);
            if (HasFailure()) {
                return;
            }
            if (found != expected) {
                ADD_FAILURE() << "find of " << value << " must return " << placein(chain, expected)
                              << ", the first cell that holds it, but it returned "
                              << placein(chain, found);
                return;
            }
            expectchain("the chain", first, chain, "find changes no link");
            if (HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace
}  // namespace linkedlistdemo
