# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# VS Code's lab configuration for lldb loses its initCommands' import of
# doc/chain.py, so that draw is not there when it stops.
# shellcheck shell=sh
# knownbad exercises: VS Code's lab configuration for lldb does not debug the exercise
awk '/^      "name": "my exercise in lldb \(the lab\)",$/ { lab = 1 }
  lab && /^        "command script import \$\{workspaceFolder\}\/doc\/chain\.py"$/ { lab = 0; next } { print }' \
  .vscode/launch.json >launch.json.changed
mv launch.json.changed .vscode/launch.json
[ "$(grep -c 'command script import' .vscode/launch.json)" -eq 1 ]
