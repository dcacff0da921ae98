// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "failingnew.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

namespace failingnew {

namespace {

// The global operator new can only count in globals.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t firstfailing = 0;
std::size_t made = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

void failfrom(std::size_t n) {
    firstfailing = n;
    made = 0;
}

std::size_t allocations() {
    return made;
}

}  // namespace failingnew

void* operator new(std::size_t size) {
    ++failingnew::made;
    if (failingnew::firstfailing != 0 && failingnew::made >= failingnew::firstfailing) {
        throw std::bad_alloc();
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    std::memset(memory, failingnew::fill, size);
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
