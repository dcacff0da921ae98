# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The libcxx preset's link no longer asks for libc++.
# shellcheck shell=sh
# knownbad preset.libcxx: is not linked against libc++
sed -i 's/^        "CMAKE_EXE_LINKER_FLAGS": "-stdlib=libc++",$/        "CMAKE_EXE_LINKER_FLAGS": "",/; s/^        "CMAKE_CXX_FLAGS": "-stdlib=libc++",$/        "CMAKE_CXX_FLAGS": "",/' CMakePresets.json
! grep -q 'stdlib=libc++' CMakePresets.json
