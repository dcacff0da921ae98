# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The editor's debug build is configured as RelWithDebInfo, not as the
# README's Debug build.
# shellcheck shell=sh
# knownbad lesson: .vscode's build task is not the README's debug build
sed -i 's/"args": \["-S", ".", "-B", "build\/debug", "-DCMAKE_BUILD_TYPE=Debug"\]/"args": ["-S", ".", "-B", "build\/debug", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]/' .vscode/tasks.json
grep -q 'RelWithDebInfo' .vscode/tasks.json
