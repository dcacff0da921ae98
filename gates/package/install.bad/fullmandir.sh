# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page goes to CMAKE_INSTALL_FULL_MANDIR, an absolute folder
# made from the prefix given at the configure: an install with --prefix,
# as a user makes one, puts the page outside that prefix.
# shellcheck shell=sh
# knownbad install: with --prefix, the install put files outside the prefix
sed -i 's|^  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)$|  DESTINATION ${CMAKE_INSTALL_FULL_MANDIR}/man1)|' CMakeLists.txt
grep -q 'DESTINATION ${CMAKE_INSTALL_FULL_MANDIR}/man1)' CMakeLists.txt
