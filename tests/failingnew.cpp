#include "failingnew.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

namespace failingnew {

namespace {

std::size_t firstfailing = 0;
std::size_t made = 0;

}  // namespace

void failfrom(std::size_t n) {
    firstfailing = n;
    made = 0;
}

}  // namespace failingnew

void* operator new(std::size_t size) {
    using namespace failingnew;
    if (firstfailing != 0 && ++made >= firstfailing) {
        throw std::bad_alloc();
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    std::memset(memory, fill, size);
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
