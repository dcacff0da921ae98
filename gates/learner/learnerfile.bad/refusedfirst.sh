# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge says that the file is refused before it says why.
# shellcheck shell=sh
# knownbad learnerfile: is refused, but its first line is not a reason
sed -i 's/^  message("${refusals}")$/  message("${shown} is refused, for these reasons:\\n${refusals}")/' exercises/tests/learnerfile.cmake
grep -q 'is refused, for these reasons' exercises/tests/learnerfile.cmake
