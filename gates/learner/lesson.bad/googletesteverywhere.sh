# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project looks for GoogleTest in every build, so that the default
# build, the lesson's debug build among them, needs it too.
# shellcheck shell=sh
# knownbad lesson: the README's debug build looked for GoogleTest
sed -i 's/^if(linkedlistdemo_tests)$/include(cmake\/googletest.cmake)\n&/' CMakeLists.txt
grep -q '^include(cmake/googletest.cmake)$' CMakeLists.txt
