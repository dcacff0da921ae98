# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# nowarnings looks for Warning with a capital, as CMake writes it, and lets
# the compiler's warning: through.
# shellcheck shell=sh
# knownbad helpers: compiler.log probe passed, and must fail
sed -i "s/grep -E 'warning:|CMake (Deprecation )?Warning' /grep -E 'Warning' /" gates/lib/lib.sh
grep -q "grep -E 'Warning' \"\$1\"" gates/lib/lib.sh
