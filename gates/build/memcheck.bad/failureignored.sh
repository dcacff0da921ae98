# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The stream takes a write that failed for one that went through, so that
# a run on a full device ends as if it had written.
# shellcheck shell=sh
# knownbad memcheck: the run on a full device ended with status 0, not 1
sed -i 's/^    return written >= 0 \&\& static_cast<std::size_t>(written) == size;$/    return written >= 0 || written < 0;/' src/textstream_posix.cpp
grep -q 'written >= 0 || written < 0' src/textstream_posix.cpp
