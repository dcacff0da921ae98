# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# GoogleTest is looked for once at the top, for the tests and the
# exercises: the default build, which builds neither, looks for it too,
# and fetches it from the network where none is installed.
# shellcheck shell=sh
# knownbad packager-switches: the default build looks for GoogleTest
sed -i 's|^include(GNUInstallDirs)$|&\n\ninclude(${PROJECT_SOURCE_DIR}/cmake/googletest.cmake)|' CMakeLists.txt
grep -q '^include(${PROJECT_SOURCE_DIR}/cmake/googletest.cmake)$' CMakeLists.txt
