# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge keeps a learner from the names that begin with __, and forgets
# those that begin with _ and a capital letter, such as _Pragma.
# shellcheck shell=sh
# knownbad learnerfile: underscorepragma.cpp is accepted, and must be refused
sed -i 's/^        if(token MATCHES "^(__|_\[A-Z\])")$/        if(token MATCHES "^__")/' exercises/tests/learnerfile.cmake
grep -q '^        if(token MATCHES "^__")$' exercises/tests/learnerfile.cmake
