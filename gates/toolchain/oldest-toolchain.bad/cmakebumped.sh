# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The oldest CMake is moved on to 3.22.2 in the gate, with no archive of
# it among the stand-ins or the downloads: the gate must name what to
# fetch, and from where.
# shellcheck shell=sh
# knownbad oldest-toolchain: fetch it from https://github.com/Kitware/CMake/releases/download/v3.22.2/cmake-3.22.2-linux-x86_64.tar.gz, whose SHA-256 is 73565c72355c6652e9db149249af36bcab44d9d478c5546fd926e69ad6b43640:
sed -i 's/3\.22\.1/3.22.2/g' gates/toolchain/oldest-toolchain
grep -q 'cmake-3.22.2-linux-x86_64.tar.xz' gates/toolchain/oldest-toolchain
