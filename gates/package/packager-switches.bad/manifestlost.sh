# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The install test moves the build's install manifest aside and never
# puts it back: the user's next uninstall has nothing to remove.
# shellcheck shell=sh
# knownbad packager-switches: the install test changed the build's install manifest
sed -i '/^if(EXISTS "${saved}")$/,/^endif()$/d' tests/install.cmake
! grep -q 'file(RENAME "${saved}" "${manifest}")' tests/install.cmake
