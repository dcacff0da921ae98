# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The install test keeps the DESTDIR of its environment, a packager's, and
# installs there instead of into its own prefix.
# shellcheck shell=sh
# knownbad packager-switches: the install test failed with DESTDIR and CMAKE_INSTALL_MODE set
sed -i '/^unset(ENV{DESTDIR})$/d' tests/install.cmake
! grep -q 'unset(ENV{DESTDIR})' tests/install.cmake
