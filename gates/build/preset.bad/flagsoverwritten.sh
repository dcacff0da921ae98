# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project sets its own compile flags with set(CMAKE_CXX_FLAGS ...), in
# place of adding to them: a user's CXXFLAGS, and a preset's
# CMAKE_CXX_FLAGS, no longer reach a compile. The link still gets LDFLAGS.
# shellcheck shell=sh
# knownbad preset.user-sanitizers-gcc: is not compiled with AddressSanitizer: the user's CXXFLAGS did not reach its compile
# knownbad preset.user-sanitizers-clang: is not compiled with AddressSanitizer: the user's CXXFLAGS did not reach its compile
# knownbad preset.asan: a test is not built with the sanitizers
# knownbad preset.coverage: the coverage has no line of src/
sed -i 's/^set(CMAKE_CXX_EXTENSIONS OFF)$/&\nset(CMAKE_CXX_FLAGS "-Wall -Wextra")/' CMakeLists.txt
grep -q '^set(CMAKE_CXX_FLAGS "-Wall -Wextra")$' CMakeLists.txt
