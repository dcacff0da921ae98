# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A known-bad change's test gets its gate's time limit, with nothing for
# the copy it makes first: a slow gate's known-bad run then times out, which
# CTest counts as the gate having failed.
# shellcheck shell=sh
# knownbad helpers: is not longer than its gate's
sed -i 's/_timeout} + 60")$/_timeout} + 0")/' gates/CMakeLists.txt
grep -q '_timeout} + 0")$' gates/CMakeLists.txt
