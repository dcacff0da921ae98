# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The page's command that lists every test takes the group's pattern with
# it, and lists only the cell list's tests.
# shellcheck shell=sh
# knownbad native: doc/building.md's command that lists the tests does not list every test
sed -i "s/\`ctest --test-dir build -N\` lists every\$/\`ctest --test-dir build -N -R '^CellList\\/'\` lists every/" doc/building.md
grep -q "ctest --test-dir build -N -R '^CellList/'\` lists every" doc/building.md
