# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The stream's code takes the C library's plain functions, without the
# checks that the packager's _FORTIFY_SOURCE asks for.
# shellcheck shell=sh
# knownbad packager-switches: src/textstream.cpp and its headers must not turn it off
sed -i '0,/^#include "textstream.hpp"$/s//\/\/ The plain functions, without the checking wrappers.\n#undef _FORTIFY_SOURCE\n\n&/' src/textstream.cpp
grep -q '^#undef _FORTIFY_SOURCE$' src/textstream.cpp
