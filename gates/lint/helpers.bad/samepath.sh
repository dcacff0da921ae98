# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# adapterpath gives Debian 13 the path that the lesson says for Debian 12.
# shellcheck shell=sh
# knownbad helpers: adapterpath reads /usr/bin/lldb-vscode-16 for Debian 12 and /usr/bin/lldb-vscode-16 for 13
sed -i 's/^  13) echo "\${both##\* }" ;;$/  13) echo "${both%% *}" ;;/' gates/lib/lib.sh
! grep -q 'both##' gates/lib/lib.sh
