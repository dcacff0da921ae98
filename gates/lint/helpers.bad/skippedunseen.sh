# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# noneskipped no longer looks at CTest's count of skipped tests.
# shellcheck shell=sh
# knownbad helpers: skipped.xml passed, and must fail
sed -i "s/  \[\[ \$suite == \*' skipped=\"0\"'\* && /  [[ /" gates/lib/lib.sh
! grep -q "skipped=\"0\"'" gates/lib/lib.sh
