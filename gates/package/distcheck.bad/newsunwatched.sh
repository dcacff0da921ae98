# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The configure no longer runs again when NEWS.md changes, so that a new
# release's heading reaches neither the version nor the manual page.
# shellcheck shell=sh
# knownbad distcheck: a new heading in NEWS.md did not reach the cache at the next build
sed -i '/^set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS NEWS.md)$/d' CMakeLists.txt
! grep -q 'CMAKE_CONFIGURE_DEPENDS NEWS.md' CMakeLists.txt
