// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of clear, on the learner's file and on the answer: a program of
// their own, so that a file that does not compile stops only its own tests.
// This program's own operator new and delete note which cells clear frees;
// a cell read after it was freed, or freed twice, is AddressSanitizer's to
// find, and a cell left unfreed is LeakSanitizer's too, where the compiler
// has them.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "chains.hpp"

namespace {

// The storage that delete freed while noting, in the order it was freed.
struct freednotes {
    std::array<void*, 64> storage{};
    std::size_t count = 0;
    bool noting = false;
};

freednotes& notes() {
    static freednotes kept;
    return kept;
}

void noted(void* storage) noexcept {
    freednotes& kept = notes();
    if (kept.noting && storage != nullptr && kept.count < kept.storage.size()) {
        kept.storage.at(kept.count) = storage;
        ++kept.count;
    }
}

}  // namespace

// Every new and delete of the program, the cells' among them, go through
// malloc and free, where AddressSanitizer watches them. The forms that
// GoogleTest itself may call, new (std::nothrow) among them, are replaced
// too: one of them left to the C++ library, or to AddressSanitizer, would
// come back here to be freed, and be reported as freed by the wrong
// function. The array forms stay the library's, which frees them itself.
void* operator new(std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the replaceable operator new allocates
    void* const storage = std::malloc(size == 0 ? 1 : size);
    if (storage == nullptr) {
        throw std::bad_alloc();
    }
    return storage;
}

void* operator new(std::size_t size, const std::nothrow_t& /*nothrow*/) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the replaceable operator new allocates
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* storage, const std::nothrow_t& /*nothrow*/) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}

void operator delete(void* storage) noexcept {
    noted(storage);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}

void operator delete(void* storage, std::size_t /*size*/) noexcept {
    noted(storage);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}

namespace linkedlistdemo {
namespace {

using Clear = chains;

// How many times delete freed the cell while clear ran.
std::size_t timesfreed(link made) {
    const freednotes& kept = notes();
    std::size_t times = 0;
    for (std::size_t each = 0; each < kept.count; ++each) {
        times += kept.storage.at(each) == made ? 1U : 0U;
    }
    return times;
}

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
        notes().count = 0;
        notes().noting = true;
        clear(first);
        notes().noting = false;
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

}  // namespace
}  // namespace linkedlistdemo
