# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The README's install line leaves out git, which a fresh Debian lacks:
# the test command's configure cannot fetch GoogleTest.
# shellcheck shell=sh
# knownbad fresh-debian.12: no page shows the command needed
# knownbad fresh-debian.13: no page shows the command needed
sed -i 's/^apt-get install -y cmake make g++ git$/apt-get install -y cmake make g++/' README.md
grep -q '^apt-get install -y cmake make g++$' README.md
