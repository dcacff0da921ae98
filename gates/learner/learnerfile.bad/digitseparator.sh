# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge reads the ' of 1'000 as the start of a character literal,
# not as a digit separator.
# shellcheck shell=sh
# knownbad learnerfile: honest/find.cpp is refused (1), and must be accepted
sed -i "/^        elseif(after MATCHES \"^'\[A-Za-z0-9_\$\]\")\$/,+2d" exercises/tests/learnerfile.cmake
! grep -q "elseif(after MATCHES \"^'" exercises/tests/learnerfile.cmake
