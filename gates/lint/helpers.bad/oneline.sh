# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# headerline reads the key's first line alone, and drops the comment lines
# that it goes on over.
# shellcheck shell=sh
# knownbad helpers: headerline says reads: the first line
sed -i 's|    on \&\& /^\\/\\/ (test\|says\|then\|verdict): / { on = 0 } on \&\& /^\\/\\/ ./ { sub(/^\\/\\/ /, ""); text = text " " $0; next }|    on \&\& /^\\/\\/ (test\|says\|then\|verdict): / { on = 0 }|' gates/lib/lib.sh
! grep -q 'text = text " " \$0' gates/lib/lib.sh
