# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's gdb configuration no longer loads the drawing, so that draw
# in the Debug Console draws nothing.
# shellcheck shell=sh
# knownbad lesson: VS Code's gdb configuration does not show the chain
sed -i 's|^          "text": "source ${workspaceFolder}/doc/chain.py"$|          "text": "echo no drawing"|' .vscode/launch.json
grep -q '"text": "echo no drawing"' .vscode/launch.json
