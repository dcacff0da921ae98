# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The failure report is composed on the heap, and never given back: the
# complete run stays clean, the run whose standard output fails loses it.
# shellcheck shell=sh
# knownbad memcheck: the run on a full device ended with status 99, not 1: memcheck found an error or a lost byte
sed -i 's/^    std::array<char, 256> text{};$/    auto\& text = *new std::array<char, 256>{};/' src/demonstration.cpp
grep -q 'auto& text = \*new std::array<char, 256>{};' src/demonstration.cpp
