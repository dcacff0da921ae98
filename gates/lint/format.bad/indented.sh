# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A line of the program indented by hand, not as .clang-format says.
# shellcheck shell=sh
# knownbad format: files are not formatted as .clang-format says: src/celllist.cpp
sed -i 's/^    return new cell{};$/      return new cell{ };/' src/celllist.cpp
grep -q 'new cell{ }' src/celllist.cpp
