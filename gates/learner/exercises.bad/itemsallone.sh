# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/exercises.md numbers every exercise's item 1., as Markdown allows,
# so that the page read as text no longer counts them.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md's items are not numbered 1, 2, ...
sed -i 's/^[2-9]\. \(For those who finish, \)\{0,1\}`/1. \1`/' doc/exercises.md
[ "$(grep -c '^1\. \(For those who finish, \)\{0,1\}`[a-z]*`, in ' doc/exercises.md)" -gt 1 ]
