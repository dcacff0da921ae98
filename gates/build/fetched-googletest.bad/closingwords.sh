# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program's closing message gains a word, so that a complete run
# writes more bytes than the README says and the golden file holds.
# shellcheck shell=sh
# knownbad fetched-googletest: the program wrote 375 bytes, not 371
sed -i 's/^    put("The program ended successfully.");$/    put("The program has ended successfully.");/' src/demonstration.cpp
grep -q 'put("The program has ended successfully.");' src/demonstration.cpp
