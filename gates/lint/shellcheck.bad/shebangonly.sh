# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A gate, known as a script by its first line alone, cleans up with an
# unquoted command substitution, which splits and globs what it finds.
# shellcheck shell=sh
# knownbad shellcheck: ShellCheck has findings at severity warning or above in gates/lint/tree
sed -i 's/^rm -rf CMakeCache\.txt CMakeFiles$/rm -rf $(git ls-files --others --directory)/' gates/lint/tree
grep -q '^rm -rf \$(git ls-files --others --directory)$' gates/lint/tree
