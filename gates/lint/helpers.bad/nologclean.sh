# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# nowarnings takes a log that is not there for one without a warning, so a
# gate that names the wrong log checks nothing.
# shellcheck shell=sh
# knownbad helpers: /unwritten.log probe passed, and must fail
sed -i '/no build log at \$1 to look for warnings in"$/d' gates/lib/lib.sh
! grep -q 'no build log at' gates/lib/lib.sh
