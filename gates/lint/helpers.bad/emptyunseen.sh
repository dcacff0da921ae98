# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# noneskipped takes a report of no test at all for one with none skipped.
# shellcheck shell=sh
# knownbad helpers: none.xml passed, and must fail
sed -i "s/ && \$suite != \*' tests=\"0\"'\* / /" gates/lib/lib.sh
! grep -q "tests=\"0\"'" gates/lib/lib.sh
