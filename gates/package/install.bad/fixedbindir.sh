# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program goes to bin/ whatever folder a packager gives.
# shellcheck shell=sh
# knownbad install: does not hold exactly the files it should
sed -i 's/^install(TARGETS linkedlistdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})$/install(TARGETS linkedlistdemo RUNTIME DESTINATION bin)/' CMakeLists.txt
grep -q 'RUNTIME DESTINATION bin)' CMakeLists.txt
