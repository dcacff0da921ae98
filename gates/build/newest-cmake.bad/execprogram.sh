# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The build asks for the machine's processor with exec_program, which
# CMake 3.25 still runs without a word and the newest CMake refuses.
# shellcheck shell=sh
# knownbad newest-cmake: CMake Error at CMakeLists.txt:5 (exec_program)
sed -i 's/^cmake_minimum_required(VERSION 3.22...4.3)$/&\nexec_program(uname ARGS -m OUTPUT_VARIABLE linkedlistdemo_processor)/' CMakeLists.txt
grep -q '^exec_program(uname ARGS -m' CMakeLists.txt
