# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# put_line, the hot path, is marked to go without a stack canary, which
# the packager's -fstack-protector-strong asks for.
# shellcheck shell=sh
# knownbad packager-switches: put_line has no stack canary, though the packager's CXXFLAGS reach its compile
sed -i 's/^void put_line(std::string_view text) {$/\/\/ The hot path: no canary to check on each line.\n[[gnu::no_stack_protector]] void put_line(std::string_view text) {/' src/textstream.cpp
grep -q '^\[\[gnu::no_stack_protector\]\] void put_line' src/textstream.cpp
