# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/exercises.md's paragraph on the tests that pass on the stubs names
# three of them: Clear.LeavesAnEmptyChainEmpty goes unexplained.
# shellcheck shell=sh
# knownbad exercises: Clear.LeavesAnEmptyChainEmpty passes on the stubs, and doc/exercises.md does not say why
sed -i 's/^`Clear\.LeavesAnEmptyChainEmpty` and `Reverse\.LeavesAnEmptyChainEmpty`$/`Reverse.LeavesAnEmptyChainEmpty`/' doc/exercises.md
! grep -q 'Clear\.LeavesAnEmptyChainEmpty' doc/exercises.md
