# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The gate puts the oldest CMake after the system's on PATH, not before
# it, so that the README's commands run the system's newer CMake.
# shellcheck shell=sh
# knownbad oldest-toolchain: was configured by /usr/bin/cmake, not by
sed -i 's/^PATH=$(dirname "$cmake"):$PATH$/PATH=$PATH:$(dirname "$cmake")/' gates/toolchain/oldest-toolchain
grep -q '^PATH=$PATH:$(dirname "$cmake")$' gates/toolchain/oldest-toolchain
