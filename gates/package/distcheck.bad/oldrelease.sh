# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/building.md still unpacks the release before this one: the release
# was made, and its line not brought up to it.
# shellcheck shell=sh
# knownbad distcheck: doc/building.md unpacks another release than
sed -i 's/^tar -xzf linkedlistdemo-[0-9.]*\.tar\.gz && cd linkedlistdemo-[0-9.]*$/tar -xzf linkedlistdemo-0.9.0.tar.gz \&\& cd linkedlistdemo-0.9.0/' doc/building.md
grep -q '^tar -xzf linkedlistdemo-0\.9\.0\.tar\.gz && cd linkedlistdemo-0\.9\.0$' doc/building.md
