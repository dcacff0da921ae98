# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The failing-output tests' kind of device that refuses every write is put
# behind the Linux guard, since /dev/full is Linux's alone, and the switch
# over the kinds still names it everywhere: there it does not compile.
# shellcheck shell=sh
# knownbad posix: tests/program_posix_test.cpp does not compile where the compiler is not Linux's
sed -i 's/^enum class device { full, closed, pipewithoutreader, limitedfile };$/enum class device {\
#if defined(__linux__)\
    full,\
#endif\
    closed,\
    pipewithoutreader,\
    limitedfile\
};/' tests/program_posix_test.cpp
grep -A2 '^enum class device {$' tests/program_posix_test.cpp | grep -q '^    full,$'
