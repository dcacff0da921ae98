# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The Windows text stream, compiled by no other build, keeps a variable it
# never uses: the windows preset makes every warning an error.
# shellcheck shell=sh
# knownbad windows: -Werror=unused-variable
sed -i '0,/^void setup() {$/s//&\n    int unused = 0;/' src/textstream_windows.cpp
grep -q 'int unused = 0;' src/textstream_windows.cpp
