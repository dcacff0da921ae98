# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program is installed as a plain file of the build, which
# cmake --install --strip does not strip: only a target's install is
# stripped.
# shellcheck shell=sh
# knownbad install: --strip left the symbol table in the program
sed -i 's/^install(TARGETS linkedlistdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})$/install(PROGRAMS $<TARGET_FILE:linkedlistdemo> DESTINATION ${CMAKE_INSTALL_BINDIR})/' CMakeLists.txt
grep -q '^install(PROGRAMS $<TARGET_FILE:linkedlistdemo>' CMakeLists.txt
