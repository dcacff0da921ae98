# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program is declared WIN32, as a Windows GUI program is, so that the
# .exe is no longer a console program.
# shellcheck shell=sh
# knownbad windows: linkedlistdemo.exe is not a 64-bit Windows console program
sed -i 's/^add_executable(linkedlistdemo src\/main.cpp)$/add_executable(linkedlistdemo WIN32 src\/main.cpp)/' CMakeLists.txt
grep -q '^add_executable(linkedlistdemo WIN32 src/main.cpp)$' CMakeLists.txt
