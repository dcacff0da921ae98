# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests' support files get a .clang-tidy of their own whose key is
# misspelled (Check for Checks): clang-tidy cannot read it, and goes on
# with its defaults there, saying so only on standard error.
# shellcheck shell=sh
# knownbad tidy: clang-tidy cannot read the .clang-tidy that tests/support/
printf -- "---\n# The replacement operator new takes its memory from malloc.\nInheritParentConfig: true\nCheck: '-cppcoreguidelines-no-malloc'\n...\n" >tests/support/.clang-tidy
grep -q '^Check: ' tests/support/.clang-tidy
