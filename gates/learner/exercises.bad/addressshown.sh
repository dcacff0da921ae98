# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# insertlast's test on an empty chain streams the new cell's link itself,
# not shown(c), so that its message on the stubs shows an address.
# shellcheck shell=sh
# knownbad exercises: the exercises' messages show addresses
sed -i 's/^        ADD_FAILURE() << "an empty chain must become the new cell alone, but first is "$/        ADD_FAILURE() << "an empty chain must become the new cell " << c << " alone, but first is "/' \
  exercises/insertlast/insertlast_test.cpp
grep -q '"an empty chain must become the new cell " << c << " alone' exercises/insertlast/insertlast_test.cpp
