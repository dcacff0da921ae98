// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The C library's write as the program calls it, but for one write to
// standard output, which fails without writing anything: the one that
// LINKEDLISTDEMO_FAILING_WRITE counts to, from 1. Linked into the program's
// own objects, entry and set-up, this definition is the one the program's
// calls reach; every other write goes on to the C library's. So the same
// write fails in every run, however busy the machine is: no kernel object
// fails exactly one write and takes the next.
#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using writefunction = ssize_t (*)(int, const void*, std::size_t);

// The definition that this one hides.
writefunction systemwrite() {
    // dlsym hands every symbol back as a pointer to data.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    static const auto found = reinterpret_cast<writefunction>(::dlsym(RTLD_NEXT, "write"));
    if (found == nullptr) {
        std::abort();
    }
    return found;
}

}  // namespace

// The C library names its parameters with reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t write(int descriptor, const void* data, std::size_t size) {
    static const char* const failing = std::getenv("LINKEDLISTDEMO_FAILING_WRITE");
    static const long failed = failing != nullptr ? std::strtol(failing, nullptr, 10) : 0;
    static long count = 0;
    if (descriptor == STDOUT_FILENO && ++count == failed) {
        // As a signal leaves a write that it interrupts before its first
        // byte: the next call would go through, so a stream that tried the
        // write again would complete the run.
        errno = EINTR;
        return -1;
    }
    return systemwrite()(descriptor, data, size);
}
