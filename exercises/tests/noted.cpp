// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The test program's own operator new and delete, which note what the code
// under test makes and frees. The learner's code, linked in or loaded, calls
// these, not the C++ library's: the program's own definitions come first.
#include "noted.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace linkedlistdemo {

allocationnotes& notes() {
    static allocationnotes kept;
    return kept;
}

void startnoting() {
    allocationnotes& kept = notes();
    kept.freedcount = 0;
    kept.madecount = 0;
    kept.overflowed = false;
    kept.noting = true;
}

void stopnoting() {
    notes().noting = false;
}

std::size_t timesfreed(const void* storage) {
    const allocationnotes& kept = notes();
    const auto* const end = kept.freed.begin() + static_cast<std::ptrdiff_t>(kept.freedcount);
    return static_cast<std::size_t>(std::count(kept.freed.begin(), end, storage));
}

}  // namespace linkedlistdemo

namespace {

void notemade(void* storage) noexcept {
    linkedlistdemo::allocationnotes& kept = linkedlistdemo::notes();
    if (!kept.noting) {
        return;
    }
    if (kept.madecount == kept.made.size()) {
        kept.overflowed = true;
        return;
    }
    kept.made.at(kept.madecount) = storage;
    ++kept.madecount;
}

void notefreed(void* storage) noexcept {
    linkedlistdemo::allocationnotes& kept = linkedlistdemo::notes();
    if (!kept.noting || storage == nullptr) {
        return;
    }
    if (kept.freedcount == kept.freed.size()) {
        kept.overflowed = true;
    } else {
        kept.freed.at(kept.freedcount) = storage;
        ++kept.freedcount;
    }
    auto* const end = kept.made.begin() + static_cast<std::ptrdiff_t>(kept.madecount);
    auto* const found = std::find(kept.made.begin(), end, storage);
    if (found != end) {
        *found = kept.made.at(kept.madecount - 1);
        --kept.madecount;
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
    notemade(storage);
    return storage;
}

void* operator new(std::size_t size, const std::nothrow_t& /*nothrow*/) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the replaceable operator new allocates
    void* const storage = std::malloc(size == 0 ? 1 : size);
    notemade(storage);
    return storage;
}

void operator delete(void* storage, const std::nothrow_t& /*nothrow*/) noexcept {
    notefreed(storage);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}

void operator delete(void* storage) noexcept {
    notefreed(storage);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}

void operator delete(void* storage, std::size_t /*size*/) noexcept {
    notefreed(storage);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what operator new allocated
    std::free(storage);
}
