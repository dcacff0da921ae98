# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The uninstall leaves the project's documentation folder behind.
# shellcheck shell=sh
# knownbad install: /share/doc/linkedlistdemo behind
sed -i 's/^      list(APPEND docfolders "${folder}")$/      set(keptfolder "${folder}")/' cmake/uninstall.cmake
grep -q 'set(keptfolder' cmake/uninstall.cmake
