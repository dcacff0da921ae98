# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The harness takes sequenced-packet sockets everywhere, which macOS's
# local sockets do not give.
# shellcheck shell=sh
# knownbad posix: not known to be on macOS and the BSDs: SOCK_SEQPACKET
sed -i -e '/^#if defined(__linux__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)$/d' \
  -e '/^#else$/{N;/\nconst int messagekind = SOCK_DGRAM;$/{N;/\n#endif$/d;};}' tests/support/harness.cpp
grep -q '^const int messagekind = SOCK_SEQPACKET;$' tests/support/harness.cpp
! grep -q 'messagekind = SOCK_DGRAM' tests/support/harness.cpp
