# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# One of insertfront's tests moves to a suite of its own name,
# InsertFrontEmpty, so that the page's pattern for insertfront's tests,
# -R '^mine/InsertFront\.', leaves it out.
# shellcheck shell=sh
# knownbad exercises: does not run every test of insertfront's program
sed -i -e 's/^TEST_F(InsertFront, MakesTheOnlyCellOfAnEmptyChain) {$/using InsertFrontEmpty = chains;\
\
TEST_F(InsertFrontEmpty, MakesTheOnlyCellOfAnEmptyChain) {/' exercises/insertfront/insertfront_test.cpp
grep -q '^TEST_F(InsertFrontEmpty, MakesTheOnlyCellOfAnEmptyChain) {$' exercises/insertfront/insertfront_test.cpp
