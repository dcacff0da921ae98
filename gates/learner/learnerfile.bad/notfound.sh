# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses a file that the preprocessor cannot read, such as one
# whose header is not found, where the compiler says why when it builds it.
# shellcheck shell=sh
# knownbad learnerfile: beside7/exercises/find.cpp is refused (1), and must be accepted
sed -i 's/^  if(status STREQUAL "0")$/  if(NOT status STREQUAL "0")\n    refuse(1 "cannot be read by the preprocessor: mend its #include lines")\n  else()/' exercises/tests/learnerfile.cmake
grep -q 'cannot be read by the preprocessor' exercises/tests/learnerfile.cmake
