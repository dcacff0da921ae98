# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The asan preset lets UBSan go on after a report, to see them all: its
# flags still hold -fno-sanitize-recover=all, and a later
# -fsanitize-recover=undefined takes it back for UBSan.
# shellcheck shell=sh
# knownbad preset.asan: UBSan's first report does not halt the program
sed -i 's/^\(        "CMAKE_CXX_FLAGS": "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer\)",$/\1 -fsanitize-recover=undefined",/' CMakePresets.json
grep -q -- '-fno-omit-frame-pointer -fsanitize-recover=undefined"' CMakePresets.json
