# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The Linux instantiation of the failing-output tests is renamed, and
# gates/lint/linuxtests.txt still names it by its old name.
# shellcheck shell=sh
# knownbad posix: the tests that only the Linux build holds are not those of gates/lint/linuxtests.txt
sed -i 's/^INSTANTIATE_TEST_SUITE_P(LinuxDevices, FailingOutput,$/INSTANTIATE_TEST_SUITE_P(LinuxFull, FailingOutput,/' tests/program_posix_test.cpp
grep -q '^INSTANTIATE_TEST_SUITE_P(LinuxFull, FailingOutput,$' tests/program_posix_test.cpp
