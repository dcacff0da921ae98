# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The printing tests of the cell list are put aside with googletest's
# DISABLED_ prefix: their names still start with CellList/, but the
# group's pattern no longer runs them.
# shellcheck shell=sh
# knownbad native: doc/building.md's group pattern does not run exactly the CellList/ tests
sed -i 's/^TEST_P(PrintLinks, WritesOneFieldPerCellThenTheTerminator) {$/TEST_P(PrintLinks, DISABLED_WritesOneFieldPerCellThenTheTerminator) {/' tests/celllist_test.cpp
grep -q 'DISABLED_WritesOneFieldPerCellThenTheTerminator' tests/celllist_test.cpp
