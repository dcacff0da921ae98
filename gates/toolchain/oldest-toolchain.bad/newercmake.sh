# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' CMake file uses block(), which CMake 3.25 brought, above the
# oldest CMake that the project names.
# shellcheck shell=sh
# knownbad oldest-toolchain: Unknown CMake command "block".
printf '\n# A scope of its own.\nblock()\nendblock()\n' >>CMakeLists.txt
