# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The stream tries a write again when a signal interrupted it before its
# first byte, which it promises never to do.
# shellcheck shell=sh
# knownbad native: EachWrite.StopsTheRunWithTheReportOfItsKind
sed -i -e 's/^    const ssize_t written = ::write(descriptor, data, size);$/    ssize_t written = ::write(descriptor, data, size);\
    while (written < 0 \&\& errno == EINTR) {\
        written = ::write(descriptor, data, size);\
    }/' -e 's/^#include <csignal>$/#include <cerrno>\
#include <csignal>/' src/textstream_posix.cpp
grep -q 'errno == EINTR' src/textstream_posix.cpp
