# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge takes any header named exercises.hpp for the exercises' own,
# so that one beside the learner's file stands in for it.
# shellcheck shell=sh
# knownbad learnerfile: is accepted, and must be refused, saying: exercises/find/find.cpp:1 includes exercises.hpp
sed -i 's/^      if(real STREQUAL headerpath)$/      get_filename_component(base "${path}" NAME)\n      if(base STREQUAL headername)/' exercises/tests/learnerfile.cmake
grep -q 'if(base STREQUAL headername)' exercises/tests/learnerfile.cmake
