# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The demonstration's last heading is reworded, "Final cell values in the
# linked list are", and the golden file left as it was: the program no
# longer writes a complete run's bytes.
# shellcheck shell=sh
# knownbad preset.libcxx: Conditions/CompleteRun.WritesTheEightLinesAndNothingElse/ToAPipe (Failed)
# knownbad preset.user-sanitizers-gcc: Conditions/CompleteRun.WritesTheEightLinesAndNothingElse/ToAPipe (Failed)
# knownbad preset.user-sanitizers-clang: Conditions/CompleteRun.WritesTheEightLinesAndNothingElse/ToAPipe (Failed)
sed -i 's/^    put_line("Final Cell Values in linked list are");$/    put_line("Final cell values in the linked list are");/' src/demonstration.cpp
grep -q '^    put_line("Final cell values in the linked list are");$' src/demonstration.cpp
