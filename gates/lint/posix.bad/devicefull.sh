# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The failing-output test opens /dev/full outside its Linux guard, since
# only the Linux instantiation uses that case: every other system then
# compiles an open of a device that it lacks.
# shellcheck shell=sh
# knownbad posix: not known to be on macOS and the BSDs: /dev/full
sed -i '/^    case device::full:$/{n;/^#if defined(__linux__)$/d;}' tests/program_posix_test.cpp
sed -i '/^        out = harness::openpath("\/dev\/full", O_WRONLY);$/{n;/^#endif$/d;}' tests/program_posix_test.cpp
grep -A1 '^    case device::full:$' tests/program_posix_test.cpp | grep -q 'openpath("/dev/full"'
[ "$(grep -c '^#endif' tests/program_posix_test.cpp)" = "$(grep -c '^#if' tests/program_posix_test.cpp)" ]
