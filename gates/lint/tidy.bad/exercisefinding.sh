# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The exercises' fixture passes C's NULL for the end pointer of strtoul,
# which compiles clean and clang-tidy refuses.
# shellcheck shell=sh
# knownbad tidy: modernize-use-nullptr
sed -i 's/std::strtoul(given, nullptr, 10)/std::strtoul(given, NULL, 10)/' exercises/tests/chains.cpp
grep -q 'std::strtoul(given, NULL, 10)' exercises/tests/chains.cpp
