# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's lldb configuration reads doc/chain.py with command source, as
# if it held lldb's commands, not with command script import: lldb has no
# draw, and the Debug Console shows no chain.
# shellcheck shell=sh
# knownbad devcontainer: VS Code's lldb configuration does not show the chain
sed -i '0,/^        "command script import \${workspaceFolder}\/doc\/chain.py"$/s//        "command source ${workspaceFolder}\/doc\/chain.py"/' .vscode/launch.json
grep -q '"command source \${workspaceFolder}/doc/chain.py"' .vscode/launch.json
