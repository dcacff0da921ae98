# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's debug configurations start, on Windows too, the program by its
# Linux name, without .exe, which the MinGW build does not make.
# shellcheck shell=sh
# knownbad windows: build/debug/linkedlistdemo on Windows, which the MinGW build did not make
sed -i 's|/build/debug/linkedlistdemo.exe"|/build/debug/linkedlistdemo"|' .vscode/launch.json
! grep -q 'build/debug/linkedlistdemo.exe' .vscode/launch.json
