# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The install puts the lesson too, a file the install does not promise.
# shellcheck shell=sh
# knownbad install: does not hold exactly the files it should
sed -i 's/^install(FILES README.md NEWS.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})$/install(FILES README.md NEWS.md LICENSE doc\/lesson.md DESTINATION ${CMAKE_INSTALL_DOCDIR})/' CMakeLists.txt
grep -q 'LICENSE doc/lesson.md DESTINATION' CMakeLists.txt
