# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Each new cell comes with an int that nothing holds.
# shellcheck shell=sh
# knownbad memcheck: the complete run ended with status 99
sed -i 's/^link createcell() {$/int* volatile lost = nullptr;\n\n&\n    lost = new int(0);\n    lost = nullptr;/' src/celllist.cpp
grep -q 'lost = new int(0);' src/celllist.cpp
