# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge knows MSVC's compiler as cl alone, and asks cl.exe for GCC's
# tree of headers, which it does not print.
# shellcheck shell=sh
# knownbad learnerfile: the judge asks cl.exe, a compiler that takes MSVC's options, for GCC's tree of headers
sed -i 's/ NOT compilername MATCHES "cl(\\\\.exe)?\$"$/ NOT compilername STREQUAL "cl"/' exercises/tests/learnerfile.cmake
grep -q 'NOT compilername STREQUAL "cl"$' exercises/tests/learnerfile.cmake
