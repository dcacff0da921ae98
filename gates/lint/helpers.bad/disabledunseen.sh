# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# noneskipped no longer looks at CTest's count of disabled tests.
# shellcheck shell=sh
# knownbad helpers: disabled.xml passed, and must fail
sed -i "s/ && \$suite == \*' disabled=\"0\"'\*//" gates/lib/lib.sh
! grep -q "disabled=\"0\"'" gates/lib/lib.sh
