# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page indents the complete run by "4em", a unit that roff does
# not have (an em is "m"): mandoc takes it, groff warns.
# shellcheck shell=sh
# knownbad install: groff warns on doc/linkedlistdemo.1.in
sed -i '0,/^\.RS 4$/s//.RS 4em/' doc/linkedlistdemo.1.in
grep -q '^\.RS 4em$' doc/linkedlistdemo.1.in
