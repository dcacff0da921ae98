# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The configure links the compile commands into the sources, for the
# editors there: it writes into the source folder, which a read-only
# unpacked tarball refuses.
# shellcheck shell=sh
# knownbad distcheck: into the unpacked sources
sed -i 's|^configure_file(doc/linkedlistdemo.1.in linkedlistdemo.1 @ONLY)$|&\nfile(CREATE_LINK ${CMAKE_CURRENT_BINARY_DIR}/compile_commands.json ${CMAKE_CURRENT_SOURCE_DIR}/compile_commands.json SYMBOLIC)|' CMakeLists.txt
grep -q '^file(CREATE_LINK' CMakeLists.txt
