# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' CMake file uses block(), which CMake 3.25 brought, above the
# oldest CMake that the project names.
# shellcheck shell=sh
# knownbad oldest-toolchain: the README's build-and-run command failed
printf '\n# A scope of its own.\nblock()\nendblock()\n' >>CMakeLists.txt
