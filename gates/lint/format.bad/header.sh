# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A header of the tests' support puts the pointer's star by the name, not
# by the type as .clang-format says.
# shellcheck shell=sh
# knownbad format: files are not formatted as .clang-format says: tests/support/capture.hpp
sed -i 's/^inline constexpr const char\* newline = "\\n";$/inline constexpr const char *newline = "\\n";/' tests/support/capture.hpp
grep -q '^inline constexpr const char \*newline = "\\n";$' tests/support/capture.hpp
