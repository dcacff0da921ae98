# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The exercises page quotes the first red with a test fewer than the lab
# has: the count a learner sees on a fresh machine is not the page's.
# shellcheck shell=sh
# knownbad fresh-debian.12: doc/exercises.md: the transcript after "-L mine" shows
# knownbad fresh-debian.13: doc/exercises.md: the transcript after "-L mine" shows
sed -i 's/^56% tests passed, 8 tests failed out of 18$/53% tests passed, 8 tests failed out of 17/' doc/exercises.md
grep -q '^53% tests passed, 8 tests failed out of 17$' doc/exercises.md
