# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The demonstration's head becomes a local, as a tidy-up would have it: the
# cells are never freed, and once the run is over nothing reaches the first
# of them, which LeakSanitizer reports as lost, in every test that runs the
# demonstration and in the program itself.
# shellcheck shell=sh
# knownbad preset.asan: LeakSanitizer: detected memory leaks
# knownbad preset.user-sanitizers-gcc: LeakSanitizer: detected memory leaks
# knownbad preset.user-sanitizers-clang: LeakSanitizer: detected memory leaks
sed -i 's/^    static link head = nullptr;$/    link head = nullptr;/' src/demonstration.cpp
grep -q '^    link head = nullptr;$' src/demonstration.cpp
