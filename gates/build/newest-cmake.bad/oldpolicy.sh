# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' folder asks for a CMake older than any the newest still
# supports without a deprecation warning.
# shellcheck shell=sh
# knownbad newest-cmake: /newest warns
sed -i '0,/^#/s//cmake_minimum_required(VERSION 3.5)\n#/' tests/CMakeLists.txt
grep -q 'VERSION 3.5' tests/CMakeLists.txt
