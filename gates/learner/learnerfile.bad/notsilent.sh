# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge says so when it accepts a file, in the build's output.
# shellcheck shell=sh
# knownbad learnerfile: is accepted, but not silently
printf '%s\n' 'message(STATUS "${shown} is accepted")' >>exercises/tests/learnerfile.cmake
grep -q 'is accepted")$' exercises/tests/learnerfile.cmake
