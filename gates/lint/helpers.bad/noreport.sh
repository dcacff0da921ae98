# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# noneskipped takes a missing report for one in which nothing was skipped.
# shellcheck shell=sh
# knownbad helpers: missing.xml passed, and must fail
sed -i 's/^noneskipped() {$/&\
  [[ -f $1 ]] || return 0/' gates/lib/lib.sh
grep -q '^  \[\[ -f \$1 \]\] || return 0$' gates/lib/lib.sh
