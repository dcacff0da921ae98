# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project sets the compile commands on over the user's choice.
# shellcheck shell=sh
# knownbad packager-switches: CMAKE_EXPORT_COMPILE_COMMANDS=OFF was overridden
sed -i 's/^set(CMAKE_EXPORT_COMPILE_COMMANDS ON CACHE BOOL "Write compile_commands.json")$/set(CMAKE_EXPORT_COMPILE_COMMANDS ON CACHE BOOL "Write compile_commands.json" FORCE)/' CMakeLists.txt
grep -q 'compile_commands.json" FORCE)' CMakeLists.txt
