# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge knows MSVC by its compiler's name alone, not by its options, and
# asks a compiler that takes MSVC's options under another name for GCC's
# tree of headers.
# shellcheck shell=sh
# knownbad learnerfile: the judge asks stand-in with /nologo, a compiler that takes MSVC's options, for GCC's tree of headers
sed -i '/NOT compilername MATCHES "cl(\\\\.exe)?\$"$/{N;s/\n    AND NOT "\/nologo" IN_LIST flags)$/)/;}' exercises/tests/learnerfile.cmake
! grep -q '"/nologo" IN_LIST flags' exercises/tests/learnerfile.cmake
