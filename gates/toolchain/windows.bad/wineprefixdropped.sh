# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The MinGW toolchain file's emulator no longer names the build's own Wine
# prefix, so that Wine makes and writes the user's ~/.wine, outside the
# build.
# shellcheck shell=sh
# knownbad windows: the windows preset's build and tests wrote outside its folder, into HOME
sed -i 's| WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix||' cmake/mingw-w64-x86_64.cmake
! grep -q WINEPREFIX= cmake/mingw-w64-x86_64.cmake
