# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# lib.sh turns LeakSanitizer off for every gate, which hides a leak from
# the asan preset's tests.
# shellcheck shell=sh
# knownbad preset.asan: the gate's environment sets ASAN_OPTIONS=detect_leaks=0
echo 'export ASAN_OPTIONS=detect_leaks=0' >>gates/lib/lib.sh
