# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The walk-through tests set LANG where they need LC_ALL, which a user's
# exported LC_ALL then overrides.
# shellcheck shell=sh
# knownbad lesson: the walk-through tests fail under a user's LC_ALL=C
sed -i 's/ENVIRONMENT LC_ALL=C\.UTF-8)/ENVIRONMENT LANG=C.UTF-8)/' tests/CMakeLists.txt
grep -q 'ENVIRONMENT LANG=C.UTF-8)' tests/CMakeLists.txt
