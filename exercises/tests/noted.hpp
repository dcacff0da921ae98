// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What the code under test makes with new and frees with delete while it
// runs: the test program's own operator new and delete note it, so that a
// test can tell which cells were freed, and which storage was made and left.
// The notes are plain storage at a fixed place, which a fenced call's
// process has at the same address as the test program (judge.hpp).
#pragma once

#include <array>
#include <cstddef>

namespace linkedlistdemo {

// More than any right answer frees on the longest chain that a test makes.
constexpr std::size_t notedmost = 4096;

struct allocationnotes {
    std::array<void*, notedmost> freed{};  // what delete freed, in order
    std::size_t freedcount = 0;
    std::array<void*, notedmost> made{};  // what new made and delete has not yet freed
    std::size_t madecount = 0;
    bool overflowed = false;  // more was made or freed than the notes hold
    bool noting = false;      // on while the code under test runs
};

allocationnotes& notes();

// Starts the notes afresh, noting from now on.
void startnoting();

// Stops noting; the notes stay as they are until the next start.
void stopnoting();

// How many times delete freed storage while the notes were on.
std::size_t timesfreed(const void* storage);

}  // namespace linkedlistdemo
