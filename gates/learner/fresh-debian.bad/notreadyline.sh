# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The pre-lab check, without a debugger, names a package that the pages'
# install lines do not, and a learner who follows it still has no gdb.
# shellcheck shell=sh
# knownbad fresh-debian.12: without a debugger, the pre-lab check does not name the line that installs gdb
# knownbad fresh-debian.13: without a debugger, the pre-lab check does not name the line that installs gdb
sed -i 's/On Debian and Ubuntu: sudo apt-get install -y gdb\. /On Debian and Ubuntu: sudo apt-get install -y gdb-multiarch. /' exercises/ready.cmake
grep -q 'gdb-multiarch' exercises/ready.cmake
