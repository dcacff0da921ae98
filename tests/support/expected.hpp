// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What a complete run writes on standard output.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "golden.hpp"

namespace expected {

// The lines of a complete run, each without its terminator, from the golden
// file (tests/support/completerun.golden).
constexpr auto lines = golden::lines;

// The first n lines, each with its terminator.
inline std::string firstlines(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text.append(lines.at(i)).append("\n");
    }
    return text;
}

// The length of the whole output.
constexpr std::size_t outputsize() {
    std::size_t size = 0;
    for (const std::string_view line : lines) {
        size += line.size() + 1;
    }
    return size;
}

// The whole output: every line with its terminator.
inline std::string output() {
    return firstlines(lines.size());
}

// The write sizes of a complete run, in order, from the golden file: a line
// with its terminator is one write, a list line one write per value and one
// for its terminator.
constexpr auto writesizes = golden::writesizes;

// The bytes of the writes before write n, counted from 1.
constexpr std::size_t writtenbefore(std::size_t n) {
    std::size_t size = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        size += writesizes.at(i);
    }
    return size;
}

static_assert(writtenbefore(writesizes.size() + 1) == outputsize(),
              "the writes add up to the whole output");

// Write n, counted from 1, of a complete run.
inline std::string write(std::size_t n) {
    return output().substr(writtenbefore(n), writesizes.at(n - 1));
}

// Whether the writes before write n leave a line unfinished, which the end
// of the run then completes with a line terminator of its own.
inline bool unfinishedbefore(std::size_t n) {
    const std::string before = output().substr(0, writtenbefore(n));
    return !before.empty() && before.back() != '\n';
}

// The end's own line terminator is the last write.
inline bool isendsterminator(std::size_t n) {
    return n == writesizes.size();
}

// The name of the case in which write n fails, in both suites: Write1, ...
inline std::string writename(std::size_t n) {
    return "Write" + std::to_string(n);
}

}  // namespace expected
