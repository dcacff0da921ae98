// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// How a test calls the learner's function. The test program itself links
// none of the learner's code: the code is built on its own, as a shared
// object beside the program (NAME_mine.so beside NAME_mine), and each call
// runs in a process of its own, a copy of the test program made for that
// call, fenced (fence.hpp), which loads the learner's code, calls the
// function and stops. The test program then reads back from that process's
// memory what the call did: the cells, the links it was given by reference,
// what it returned, and what new and delete noted. So the process that
// checks the cells and writes GoogleTest's report has run none of the
// learner's code, not even the constructors of its globals.
//
// Under a debugger the call runs in the test program itself, so that a
// breakpoint in the learner's function stops there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace linkedlistdemo {

// A stretch of the test program's memory that a call may change.
struct changed {
    void* at;
    std::size_t size;
};

template <class Type>
changed keep(Type& object) {
    // The object itself, a link among them: its bytes are what a call changes.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    return {&object, sizeof(Type)};
}

// How a call of the learner's function went, where it did not return.
struct callfault {
    std::string said;   // for the test's failure, in plain words
    std::string place;  // the learner's line that a sanitizer named, or empty
    std::string shown;  // what the call printed, and lines of the test's own, or empty
};

// Calls the learner's function: call is given the address of the function
// pointer that the learner's code holds under the name learnerentry. Reads
// back what the call changed in each of kept. Returns the fault, with
// nothing read back, when the call did not return: it crashed, ended its
// process, ran too long, took too much memory or printed too much.
// function names the learner's function for the messages; test the test.
[[nodiscard]] bool calllearner(const char* function, const std::string& test,
                               const std::function<void(const void*)>& call,
                               const std::vector<changed>& kept, callfault& fault);

// The processor time a call may use before it counts as never returning: a
// right answer needs a few microseconds. Processor time, not time on the
// clock, so that a test stopped in a debugger waits as long as the learner
// looks.
constexpr int patience = 5;

// Time on the clock a call may take, where no debugger holds the program: on
// a machine busy with other work the call may get so little of the processor
// that an outer time limit would come first, and stop it with no word of why.
constexpr int clockpatience = 20;

// The memory a call may take beyond what the test program had, and what it
// may print: a runaway loop that makes cells, or prints, stops there.
constexpr std::size_t memorymost = std::size_t{256} << 20U;
constexpr std::size_t printedmost = std::size_t{64} << 10U;

// What a test that never returned prints, in lines of their own.
std::string neverreturned(const std::string& test);

// Whether the calls run in processes of their own, fenced: on Linux, where
// no debugger holds the test program.
[[nodiscard]] bool callsfenced();

}  // namespace linkedlistdemo
