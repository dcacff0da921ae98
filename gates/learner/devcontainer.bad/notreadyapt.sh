# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The pre-lab check, without a debugger, says apt's interactive line, not
# the pages' apt-get line that installs gdb.
# shellcheck shell=sh
# knownbad devcontainer: without a debugger, the pre-lab check does not name the line that installs gdb
sed -i 's/On Debian and Ubuntu: sudo apt-get install -y gdb\. /On Debian and Ubuntu: sudo apt install gdb. /' exercises/ready.cmake
grep -q 'sudo apt install gdb\. ' exercises/ready.cmake
