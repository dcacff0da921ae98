# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# An if without braces, which compiles clean and clang-tidy refuses.
# shellcheck shell=sh
# knownbad tidy: readability-braces-around-statements
sed -i 's/^    c->next = a->next;$/    if (c == a) return;\n    c->next = a->next;/' src/celllist.cpp
grep -q 'if (c == a) return;' src/celllist.cpp
