# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The debugger's drawing misspells a name that it uses, which Python finds
# only when that line runs: a character set that cannot show the arrow.
# shellcheck shell=sh
# knownbad pyflakes: pyflakes has findings in doc/chain.py
sed -i 's/^        return drawn\.translate(PLAIN)$/        return drawn.translate(PLAINS)/' doc/chain.py
grep -q 'translate(PLAINS)' doc/chain.py
