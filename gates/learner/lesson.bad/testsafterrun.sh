# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project mirrors its tests' switch into CTest's BUILD_TESTING, for
# packagers, as a cached value: the first configure of a folder, the
# README's build without tests, then keeps the tests off there, whatever
# -DLINKEDLISTDEMO_TESTS=ON says later.
# shellcheck shell=sh
# knownbad lesson: in the lesson, the insertion's tests fail on the code as it is
sed -i 's/^if(DEFINED BUILD_TESTING)$/set(BUILD_TESTING ${LINKEDLISTDEMO_TESTS} CACHE BOOL "Build the tests, as CTest names the switch")\n&/' CMakeLists.txt
grep -q '^set(BUILD_TESTING ${LINKEDLISTDEMO_TESTS} CACHE BOOL' CMakeLists.txt
