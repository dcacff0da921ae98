# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge asks c++ when no compiler is given, where it must ask none.
# shellcheck shell=sh
# knownbad learnerfile: beside4/exercises/find.cpp is refused (1), and must be accepted
sed -i 's/^get_filename_component(compilername "${compiler}" NAME)$/if(compiler STREQUAL "")\n  set(compiler c++)\nendif()\n&/' exercises/tests/learnerfile.cmake
grep -q '^  set(compiler c++)$' exercises/tests/learnerfile.cmake
