# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# headerline goes on over every comment line, past the next key.
# shellcheck shell=sh
# knownbad helpers: headerline says reads: the first line and the second then: what follows
sed -i 's|    on \&\& /^\\/\\/ (test\|says\|then\|verdict): / { on = 0 } on \&\& |    on \&\& |' gates/lib/lib.sh
! grep -q '(test|says|then|verdict)' gates/lib/lib.sh
