# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page goes to share/man/man1 whatever folder a packager gives
# for the manual pages.
# shellcheck shell=sh
# knownbad install: /packagedroot does not hold exactly the files it should
sed -i 's|^  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)$|  DESTINATION share/man/man1)|' CMakeLists.txt
grep -q '^  DESTINATION share/man/man1)$' CMakeLists.txt
