# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge forgets the byte order mark that an editor may write at the
# start of a file, which the compiler skips.
# shellcheck shell=sh
# knownbad learnerfile: honest/bom/find.cpp is refused (1), and must be accepted
sed -i '/^if(text MATCHES "^${bom}")$/,+2d' exercises/tests/learnerfile.cmake
! grep -q '^if(text MATCHES "^${bom}")$' exercises/tests/learnerfile.cmake
