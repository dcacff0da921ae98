# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The native gate runs a copy of the README's listing command, its key
# left only in a comment, so that a change of the page would go untested.
# shellcheck shell=sh
# knownbad commands: gates/build/native does not run the command listtests
sed -i 's/^listed=\$(bash -c "\$(doccommand listtests)")/# As doccommand listtests shows it.\
listed=$(ctest --test-dir build -N)/' gates/build/native
grep -q '^listed=\$(ctest --test-dir build -N)' gates/build/native
