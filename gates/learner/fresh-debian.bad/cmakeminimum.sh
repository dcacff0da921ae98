# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project's minimum CMake is lowered to 3.5, for an older
# distribution, without the range of policies it was tested with: Debian
# 13's CMake warns that compatibility with CMake before 3.10 will be
# removed, where Debian 12's says nothing.
# shellcheck shell=sh
# knownbad fresh-debian.13: CMake Deprecation Warning at CMakeLists.txt:4 (cmake_minimum_required)
sed -i 's/^cmake_minimum_required(VERSION 3\.22\.\.\.4\.3)$/cmake_minimum_required(VERSION 3.5)/' CMakeLists.txt
grep -q '^cmake_minimum_required(VERSION 3\.5)$' CMakeLists.txt
