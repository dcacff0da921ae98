# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The debug tasks run in the folder of the file that is open, from which
# their configure cannot find the project.
# shellcheck shell=sh
# knownbad lesson: the debug build task's cd src && cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug failed
sed -i 's/"cwd": "\${workspaceFolder}"/"cwd": "${fileDirname}"/' .vscode/tasks.json
grep -q fileDirname .vscode/tasks.json
