# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container installs fewer extensions than .vscode/extensions.json
# recommends: lldb-dap's is left out, and the lesson's lldb configuration
# has no extension to drive it.
# shellcheck shell=sh
# knownbad devcontainer: not the extensions recommended
sed -i 's/"extensions": \["ms-vscode.cpptools", "ms-vscode.cmake-tools", "llvm-vs-code-extensions.lldb-dap"\]/"extensions": ["ms-vscode.cpptools", "ms-vscode.cmake-tools"]/' .devcontainer/devcontainer.json
grep -q '"extensions": \["ms-vscode.cpptools", "ms-vscode.cmake-tools"\]' .devcontainer/devcontainer.json
