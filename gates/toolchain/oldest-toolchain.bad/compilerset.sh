# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The top CMake file names the compiler before project(), so that the
# compiler that the user gives in CXX, g++ 11 here, is not the one used.
# shellcheck shell=sh
# knownbad oldest-toolchain: the build's cache does not name g++-11 as CMAKE_CXX_COMPILER, but /usr/bin/g++
sed -i 's/^project(linkedlistdemo$/set(CMAKE_CXX_COMPILER g++)\n&/' CMakeLists.txt
grep -q '^set(CMAKE_CXX_COMPILER g++)$' CMakeLists.txt
