# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A note for the learners, named COPYING.md, that says nothing of its own
# license: REUSE takes it for a license text and passes over it.
# shellcheck shell=sh
# knownbad license: it passes over exercises/COPYING.md
printf '# Your answers\n\nWhat you write in exercises/ is yours.\n' >exercises/COPYING.md
