# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project sets C++17 itself, over the standard that a user asks for in
# CMAKE_CXX_STANDARD.
# shellcheck shell=sh
# knownbad preset.cxx20: compile commands without -std=c++20
# knownbad preset.cxx23: compile commands without -std=c++23
sed -i '0,/^target_compile_features(linkedlistdemo_platform PUBLIC cxx_std_17)$/s//set_property(DIRECTORY PROPERTY CXX_STANDARD 17)\n&/' CMakeLists.txt
sed -i 's/^set_property(DIRECTORY PROPERTY CXX_STANDARD 17)$/set(CMAKE_CXX_STANDARD 17)/' CMakeLists.txt
grep -q '^set(CMAKE_CXX_STANDARD 17)$' CMakeLists.txt
