# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A test file leaves out GoogleTest's header, and compiles in the other
# builds only through their precompiled one.
# shellcheck shell=sh
# knownbad tidy: use of undeclared identifier 'ADD_FAILURE'
sed -i '/^#include <gtest\/gtest\.h>$/d' tests/celllist_test.cpp
! grep -q 'gtest/gtest\.h' tests/celllist_test.cpp
