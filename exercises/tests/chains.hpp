// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What every exercise's tests share: the fixture chains, which holds the
// cells a test made and checks a chain cell by cell, and the lengths each
// exercise is tried on. Each failure says what the function still has to
// do, and shows chains by their values, as { 1, 3 }, never by their
// addresses.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "exercises.hpp"
#include "judge.hpp"

namespace linkedlistdemo {

using cells = std::vector<link>;

// The lengths of chain that each exercise is tried on: a function written
// for one length fails on another.
constexpr std::array<std::size_t, 3> lengths{1, 2, 5};

// What the cells of a chain of length n hold: the first n of these. They
// are in no order, so that a function that takes the chain for a sorted
// one fails.
constexpr std::array<std::int32_t, 5> chainvalues{3, 8, 1, 9, 5};

// What a test's new cell holds, which no cell of a chain does, so that a
// message names it apart.
constexpr std::int32_t newvalue = 7;

// The test's trace line for a chain of length cells.
std::string onchainof(std::size_t length);

// The chains that grading also tries each exercise on, made then from the
// seed that the grading kit gives (LINKEDLISTDEMO_SEED, 1 where none is
// given): lengths from 0 to a few hundred cells, values of every kind,
// negative, repeated, and the extremes of a 32-bit int. A function fitted
// to the tests' own chains fails on them. Their tests' suites end in
// WhenGraded; the lab's own test list leaves them out.
std::vector<std::vector<std::int32_t>> gradedchains();

// Numbers from the same seed, to pick a place in a graded chain.
std::mt19937& gradedpicks();

// The trace line for a graded chain: its length, the seed, its first values.
std::string ongradedchain(const std::vector<std::int32_t>& values);

// The learner's function that the running test called last, for its
// failures to name: the line of the learner's file that a sanitizer named,
// and what else is to be shown after the failure's words, where the call
// failed (wordsfirst.cpp prints them).
struct failingcall {
    std::string function;
    std::string line;
    std::string shown;
};
failingcall& failing();

// Makes the cells of a test, and frees every one of them when the test
// ends, whatever the code under test did with their links. A test whose
// function runs on for seconds without returning, a loop that never moves
// on, ends with a message that says so instead of waiting out its time.
class chains : public ::testing::Test {
public:
    // Calls the learner's function for the running test (judge.hpp), with
    // what the call may change: the test's cells, and kept. Afterwards the
    // cells that it freed are the test's no more. Returns false, with the
    // test failed and why, when the call did not return, or left storage
    // that it made and never freed.
    static bool calllearner(const char* function, const std::function<void(const void*)>& call,
                            const std::vector<changed>& kept);

protected:
    // A new cell holding value, linked to nothing.
    link cellof(std::int32_t value);

    // A chain of length new cells holding the first length chainvalues.
    cells chainof(std::size_t length);

    // A chain of new cells holding the values, in order.
    cells chainwith(const std::vector<std::int32_t>& values);

    // Where the link is in the chain, as a message shows it: "its cell 2,
    // which holds 2", or the empty link, or not one of its cells.
    [[nodiscard]] std::string placein(const cells& chain, link found) const;

    // Lets go of a cell that the code under test freed, or that is left to
    // LeakSanitizer: the test frees it no more. Where the call ran in a
    // process of its own, this program's copy is freed now.
    void forget(link made);

    // Whether the cell made is still the test's: one that the code under test
    // did not free, and so may be read.
    [[nodiscard]] bool unfreed(link made) const { return madewith.count(made) != 0; }

    // The chain from first, as a message shows it: its values, or the empty
    // link.
    [[nodiscard]] std::string shown(link first) const;

    // The values that the cells were made with, as a message shows them.
    [[nodiscard]] std::string valuesof(const cells& chain) const;

    // What is wrong with the chain from first, which must be the cells
    // expected, in order, each still holding the value it was made with;
    // empty when nothing is. It stops at the first cell past what can be
    // right, so a chain that does not end never hangs the test.
    [[nodiscard]] std::string wrongwith(link first, const cells& expected) const;

    // Fails the test, with what is wrong and the hint, unless the chain from
    // first is the cells expected: first is named as what.
    void expectchain(const char* what, link first, const cells& expected,
                     const std::string& hint) const;

    void SetUp() override;
    void TearDown() override;

private:
    // The cells expected that were in a chain before, and that the chain from
    // first no longer reaches, as a message adds them; empty when it reaches
    // them all.
    [[nodiscard]] std::string lost(link first, const cells& expected) const;

    // Ends the test program, with what that means, once the test has used
    // its seconds of processor time, or its seconds on the clock where no
    // debugger holds it; returns when the test ends first.
    void watch();

    // Lets go of the cells that the last call freed.
    void takefreed();

    std::map<link, std::int32_t> madewith;  // every cell made, and its value then
    cells chained;                          // the cells made in a chain
    std::mutex guard;                       // over, between the test and watching
    std::condition_variable ended;
    bool over = false;
    std::thread watching;
};

}  // namespace linkedlistdemo
