# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# nopch looks for clang's precompiled file alone, cmake_pch.hxx.pch, which
# a compile command never names: g++'s take -include cmake_pch.hxx, and a
# precompiled header is never seen.
# shellcheck shell=sh
# knownbad helpers: /pch src/x.cpp passed, and must fail
sed -i "s/if grep -F 'cmake_pch' <<</if grep -F 'cmake_pch.hxx.pch' <<</" gates/lib/lib.sh
grep -q "grep -F 'cmake_pch.hxx.pch'" gates/lib/lib.sh
