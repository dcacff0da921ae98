# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's lab configuration for gdb starts the answers' tests, not the
# learner's.
# shellcheck shell=sh
# knownbad exercises: VS Code's lab configurations do not start the learner's exercises
sed -i '0,/\/exercises\/${input:exercise}_mine",$/s//\/exercises\/${input:exercise}_answers",/' .vscode/launch.json
grep -q '_answers",' .vscode/launch.json
