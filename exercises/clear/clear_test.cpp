// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of clear, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
// The test program's own operator new and delete note which cells clear
// frees (noted.hpp); a cell read after it was freed, or freed twice, is
// AddressSanitizer's to find, where the compiler has it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chains.hpp"
#include "learner.hpp"
#include "noted.hpp"

namespace linkedlistdemo {
namespace {

using Clear = chains;
using learner::clear;

// "the cell holding 2 is", or "the cells holding 2, 3 are": cells that are
// not freed, and so may be read.
std::string holding(const cells& unfreed) {
    std::string text = unfreed.size() == 1 ? "the cell holding " : "the cells holding ";
    for (const link each : unfreed) {
        text += (each == unfreed.front() ? "" : ", ") + std::to_string(each->value);
    }
    return text + (unfreed.size() == 1 ? " is" : " are");
}

TEST_F(Clear, FreesEveryCellAndLeavesFirstEmpty) {
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(onchainof(length));
        const cells chain = chainof(length);
        link first = chain.front();
        startnoting();
        clear(first);
        stopnoting();
        if (HasFailure()) {
            return;
        }
        // Only a cell that is not freed is read from here on.
        cells unfreed;
        cells twice;
        for (const link each : chain) {
            const std::size_t times = timesfreed(each);
            if (times == 0) {
                unfreed.push_back(each);
            } else if (times > 1) {
                twice.push_back(each);
            }
        }
        if (!unfreed.empty()) {
            ADD_FAILURE() << "clear must free every cell, with delete, but " << holding(unfreed)
                          << " not freed: a cell that nothing links to any more is lost for good "
                             "(a leak); free the cells one by one, up to and with the last";
        }
        if (!twice.empty()) {
            ADD_FAILURE() << "each cell must be freed once, but the cells " << valuesof(twice)
                          << " are freed twice: a freed cell's link must not be deleted again";
        }
        if (first != nullptr) {
            ADD_FAILURE() << "then first must be the empty link, but it still links to "
                          << (timesfreed(first) > 0 ? "a freed cell: a dangling link, which must "
                                                      "never be followed; set first to nullptr"
                                                    : "a cell that clear did not free");
        }
        // The freed cells are freed, and those left are LeakSanitizer's.
        for (const link each : chain) {
            forget(each);
        }
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(Clear, LeavesAnEmptyChainEmpty) {
    link first = nullptr;
    clear(first);
    if (first != nullptr) {
        ADD_FAILURE() << "an empty chain must stay empty, but first is " << shown(first);
    }
}

using ClearWhenGraded = chains;

TEST_F(ClearWhenGraded, FreesEveryCellAndLeavesFirstEmpty) {
    for (const std::vector<std::int32_t>& values : gradedchains()) {
        SCOPED_TRACE(ongradedchain(values));
        const cells chain = chainwith(values);
        link first = chain.empty() ? nullptr : chain.front();
        startnoting();
        clear(first);
        stopnoting();
        if (HasFailure()) {
            return;
        }
        std::size_t unfreed = 0;
        std::size_t twice = 0;
        for (const link each : chain) {
            const std::size_t times = timesfreed(each);
            unfreed += times == 0 ? 1U : 0U;
            twice += times > 1 ? 1U : 0U;
        }
        if (unfreed > 0 || twice > 0) {
            ADD_FAILURE() << "clear must free each of the " << chain.size()
                          << " cells once, with delete, but " << unfreed << " are not freed and "
                          << twice << " are freed twice";
        }
        if (first != nullptr) {
            ADD_FAILURE() << "then first must be the empty link, but it is not";
        }
        for (const link each : chain) {
            forget(each);
        }
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace linkedlistdemo
