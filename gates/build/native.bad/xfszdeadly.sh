# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program no longer ignores SIGXFSZ, so that a write past the
# file-size limit kills it instead of failing with its report and status 1.
# The run at a file-size limit of doc/output.md ends in a short write,
# before any signal: the tests that fill the device catch it first.
# shellcheck shell=sh
# knownbad native: Devices/FailingOutput.EndsWithTheReportInOneWriteAndItsStatus/FullBeforeAListLine
sed -i '/^    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));$/d' src/textstream_posix.cpp
! grep -q 'SIGXFSZ' src/textstream_posix.cpp
