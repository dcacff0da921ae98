// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What a complete run writes on standard output.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace expected {

constexpr std::string_view introduction =
    "This program creates 2 cells of values 1 and 3 and links them. It then creates a cell of "
    "value 2 puts this cell between cells 1 and 3.";

constexpr std::array<std::string_view, 8> lines{
    introduction,
    "Initial cell values of linked list are",
    "          1          3",
    "Creating a cell with a value of 2",
    "Putting cell 2 between cells 1 and 3",
    "Final Cell Values in linked list are",
    "          1          2          3",
    "The program ended successfully.",
};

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

// The number the README and the manual page give.
static_assert(outputsize() == 371, "a complete run writes 371 bytes");

// The whole output: every line with its terminator.
inline std::string output() {
    return firstlines(lines.size());
}

// The write sizes of a complete run, in order: a line with its terminator is
// one write, a list line one write per value and one for its terminator.
constexpr std::array<std::size_t, 14> writesizes{135, 39, 11, 11, 1, 34, 37,
                                                 37,  11, 11, 11, 1, 31, 1};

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
