# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The documents are installed by a file(INSTALL) of the project's own that
# puts DESTDIR in front of the prefix, which file(INSTALL) does already:
# a staged install puts them under DESTDIR twice. The tests' own install,
# into a prefix without a DESTDIR, does not see it.
# shellcheck shell=sh
# knownbad distcheck: the install did not put the program and its license
sed -i 's|^install(FILES README.md NEWS.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})$|install(CODE "file(INSTALL ${CMAKE_CURRENT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_SOURCE_DIR}/NEWS.md ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION \\"\\$ENV{DESTDIR}\\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\\")")|' CMakeLists.txt
grep -q '^install(CODE "file(INSTALL' CMakeLists.txt
