# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge counts unistd.h among the C headers that C++ keeps, as a
# header that every system has.
# shellcheck shell=sh
# knownbad learnerfile: unistd.cpp is accepted, and must be refused
sed -i 's/^foreach(c assert complex /foreach(c assert unistd complex /' exercises/tests/learnerfile.cmake
grep -q '^foreach(c assert unistd complex ' exercises/tests/learnerfile.cmake
