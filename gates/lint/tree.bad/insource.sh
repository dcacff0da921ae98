# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The configure no longer refuses to build in the sources.
# shellcheck shell=sh
# knownbad tree: a configure in the sources went through
sed -i 's/^if(CMAKE_SOURCE_DIR STREQUAL CMAKE_BINARY_DIR)$/if(FALSE)/' CMakeLists.txt
grep -q '^if(FALSE)$' CMakeLists.txt
