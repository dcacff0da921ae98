// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of reverse, on the learner's file and on the answer: a program of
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

using Reverse = chains;
using learner::reverse;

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

using ReverseWhenGraded = chains;

TEST_F(ReverseWhenGraded, TurnsTheChainAround) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        SCOPED_TRACE(ongradedchain(values));
        cells chain = chainwith(values);
        link first = chain.empty() ? nullptr : chain.front();
        reverse(first);
        if (HasFailure()) {
            return;
        }
        std::reverse(chain.begin(), chain.end());
        if (chain.empty()) {
            if (first != nullptr) {
                ADD_FAILURE() << "an empty chain must stay empty, but first is " << shown(first);
            }
            continue;
        }
        expectchain("first", first, chain,
                    "reverse relinks the cells, whatever the chain's length, so that the cell "
                    "that was last comes first");
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace linkedlistdemo
