# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge does not know [[using NAMESPACE: ...]], and reads its using and
# its namespace as the names of attributes.
# shellcheck shell=sh
# knownbad learnerfile: usinggnu.cpp is refused, but does not say: exercises/clear/clear.cpp:13 uses [[using gnu: ...]]
sed -i '/^        elseif(kind STREQUAL "name" AND token STREQUAL "using")$/,+1d' exercises/tests/learnerfile.cmake
! grep -q 'token STREQUAL "using")$' exercises/tests/learnerfile.cmake
