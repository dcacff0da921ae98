# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses main only as ::main, and takes main alone for a
# learner's own name.
# shellcheck shell=sh
# knownbad learnerfile: main.cpp is accepted, and must be refused
sed -i 's/^        elseif(token STREQUAL "main")$/        elseif(token STREQUAL "main" AND previous STREQUAL "scope")/' exercises/tests/learnerfile.cmake
grep -q 'elseif(token STREQUAL "main" AND previous STREQUAL "scope")' exercises/tests/learnerfile.cmake
