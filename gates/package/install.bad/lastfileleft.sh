# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The uninstall drops the last line of the install manifest, taking it for
# the empty line after the last file: the last file installed stays.
# shellcheck shell=sh
# knownbad install: --target uninstall left files behind
sed -i 's/^file(STRINGS "${manifest}" files)$/&\nlist(POP_BACK files)/' cmake/uninstall.cmake
grep -q '^list(POP_BACK files)$' cmake/uninstall.cmake
