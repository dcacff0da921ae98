# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program binds its symbols lazily, for a quicker start, over the
# packager's -Wl,-z,now: no full RELRO.
# shellcheck shell=sh
# knownbad packager-switches: the project adds flags of its own: -Wl,-z,lazy
sed -i 's/^add_executable(linkedlistdemo src\/main.cpp)$/&\ntarget_link_options(linkedlistdemo PRIVATE -Wl,-z,lazy)/' CMakeLists.txt
grep -q 'PRIVATE -Wl,-z,lazy)$' CMakeLists.txt
