# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program keeps the path it was built from, which differs from one
# build folder to another.
# shellcheck shell=sh
# knownbad reproducible: two builds of the same tree differ
printf '\n// Where it was built, for a bug report.\nextern const char* const builtfrom;\nconst char* const builtfrom = __FILE__;\n' >>src/main.cpp
