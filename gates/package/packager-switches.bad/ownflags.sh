# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project adds an optimisation flag of its own to every compile, over
# the packager's.
# shellcheck shell=sh
# knownbad packager-switches: the project adds flags of its own
sed -i '0,/^project(/s//add_compile_options(-fno-strict-aliasing)\n&/' CMakeLists.txt
grep -q 'fno-strict-aliasing' CMakeLists.txt
