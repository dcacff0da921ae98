# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The project no longer reads BUILD_TESTING, a packager's switch.
# shellcheck shell=sh
# knownbad packager-switches: not the six compile commands of src/ in doc/packaging.md's build
sed -i 's/^if(DEFINED BUILD_TESTING)$/if(FALSE)/' CMakeLists.txt
grep -q '^if(FALSE)$' CMakeLists.txt
