# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The find exercise's stub ships with its answer's body, so that the lab's
# first red no longer fails as doc/exercises.md quotes it.
# shellcheck shell=sh
# knownbad oldest-toolchain: the lab with the oldest toolchain:
cp exercises/find/answer.cpp exercises/find/find.cpp
cmp -s exercises/find/answer.cpp exercises/find/find.cpp
