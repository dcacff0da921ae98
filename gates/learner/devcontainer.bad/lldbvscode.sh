# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# lldb-dap's path is set by its old name, lldb-vscode, which LLVM 18 renamed
# and Debian 13 does not have: the editor's lldb-dap extension finds no
# adapter.
# shellcheck shell=sh
# knownbad devcontainer: is no program of the image
sed -i 's|"lldb-dap.executable-path": "/usr/local/bin/lldb-dap"|"lldb-dap.executable-path": "/usr/bin/lldb-vscode"|' .devcontainer/devcontainer.json
grep -q '"lldb-dap.executable-path": "/usr/bin/lldb-vscode"' .devcontainer/devcontainer.json
