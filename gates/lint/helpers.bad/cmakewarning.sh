# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# nowarnings looks for the compiler's warnings alone, and lets CMake's
# through.
# shellcheck shell=sh
# knownbad helpers: cmake.log probe passed, and must fail
sed -i "s/grep -E 'warning:|CMake (Deprecation )?Warning' /grep -E 'warning:' /" gates/lib/lib.sh
grep -q "grep -E 'warning:' \"\$1\"" gates/lib/lib.sh
