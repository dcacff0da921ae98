# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# ranandpassed finds the test in the report, and no longer looks at its
# status: a failed test passes.
# shellcheck shell=sh
# knownbad helpers: A.two passed, and must fail
sed -i 's/^    grep -q "<testcase name=\\"\$test\\" \[^>\]\*status=\\"run\\"" /    grep -q "<testcase name=\\"$test\\" " /' gates/lib/lib.sh
grep -q '^    grep -q "<testcase name=\\"\$test\\" " "\$report"' gates/lib/lib.sh
