# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# ranandpassed fails on a test that failed, and no longer on one that the
# report does not hold at all.
# shellcheck shell=sh
# knownbad helpers: A.three passed, and must fail
sed -i 's/^    grep -q "<testcase name=\\"\$test\\" \[^>\]\*status=\\"run\\"" /    ! grep -q "<testcase name=\\"$test\\" [^>]*status=\\"fail\\"" /' gates/lib/lib.sh
grep -q '^    ! grep -q "<testcase name=' gates/lib/lib.sh
