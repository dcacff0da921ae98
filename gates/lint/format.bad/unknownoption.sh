# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# .clang-format names an option that clang-format does not know, which it
# would otherwise skip with a word on standard error.
# shellcheck shell=sh
# knownbad format: clang-format cannot read .clang-format
sed -i 's/^IndentWidth: 4$/IndentWidth: 4\nIndentEverything: true/' .clang-format
grep -q '^IndentEverything: true$' .clang-format
