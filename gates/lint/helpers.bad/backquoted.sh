# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# afterpipe gives the lesson's code span with its backquotes.
# shellcheck shell=sh
# knownbad helpers: afterpipe reads the pipe's status as `status 1`
sed -i 's/{ print substr(\$0, RSTART + 1, RLENGTH - 2); exit }/{ print substr($0, RSTART, RLENGTH); exit }/' gates/lib/lib.sh
grep -q '{ print substr(\$0, RSTART, RLENGTH); exit }' gates/lib/lib.sh
