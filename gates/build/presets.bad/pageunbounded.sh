# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/packaging.md's build loses its number of jobs, so that make starts
# every compiler at once.
# shellcheck shell=sh
# knownbad presets: a page's build gives no bound on its jobs:
sed -i 's/^cmake --build build --parallel "$(nproc)" && ctest /cmake --build build --parallel \&\& ctest /' doc/packaging.md
grep -q '^cmake --build build --parallel && ctest ' doc/packaging.md
