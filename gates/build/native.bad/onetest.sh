# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The page's command for one test spells a test that does not exist.
# shellcheck shell=sh
# knownbad native: doc/building.md's one-test pattern spells no test's name: CellList/InsertAfter.PutsTheCellRightBehindIt/TheFirstCells
sed -i "s|-R '^CellList/InsertAfter\\\\.PutsTheCellRightBehindIt/TheFirstCell\\$'|-R '^CellList/InsertAfter\\\\.PutsTheCellRightBehindIt/TheFirstCells\\$'|" doc/building.md
grep -q 'TheFirstCells\$' doc/building.md
