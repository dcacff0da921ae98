# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A gcovr.cfg at the top holds the line coverage to 100%: gcovr, which
# reads it, then fails the coverage preset's report on the two lines the
# tests do not reach, where the report is to print the coverage, whatever
# it is.
# shellcheck shell=sh
# knownbad preset.coverage: gcovr holds the coverage to a threshold
printf 'fail-under-line = 100\n' >gcovr.cfg
grep -q '^fail-under-line = 100$' gcovr.cfg
