# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's lab configuration for lldb looks for the exercise's tests in
# build/lab, where the lab preset builds them in build/presets/lab.
# shellcheck shell=sh
# knownbad devcontainer: VS Code's lab configuration for lldb does not debug the exercise
sed -i '/"name": "my exercise in lldb (the lab)"/,/"preLaunchTask"/s|"program": "\${workspaceFolder}/build/presets/lab/exercises/|"program": "${workspaceFolder}/build/lab/exercises/|' .vscode/launch.json
grep -q '"program": "\${workspaceFolder}/build/lab/exercises/' .vscode/launch.json
