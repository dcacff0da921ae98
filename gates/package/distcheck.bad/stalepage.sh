# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page is filled in only when the build has none yet, to spare
# the configure: a new release's heading reaches the cache, and not the
# page that an earlier configure wrote.
# shellcheck shell=sh
# knownbad distcheck: a new heading in NEWS.md did not reach the manual page at the next build
sed -i 's|^configure_file(doc/linkedlistdemo.1.in linkedlistdemo.1 @ONLY)$|if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/linkedlistdemo.1)\n  &\nendif()|' CMakeLists.txt
grep -q '^if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/linkedlistdemo.1)$' CMakeLists.txt
