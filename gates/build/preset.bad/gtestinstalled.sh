# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The libcxx preset no longer builds GoogleTest from its sources, and
# finds Debian's, built against libstdc++: its symbols are not libc++'s,
# and the tests do not link: GoogleTest asks for libstdc++'s strings.
# shellcheck shell=sh
# knownbad preset.libcxx: undefined reference to `std::__cxx11::
sed -i '/^        "LINKEDLISTDEMO_GTEST_SOURCE": "\/usr\/src\/googletest",$/d' CMakePresets.json
! grep -q LINKEDLISTDEMO_GTEST_SOURCE CMakePresets.json
