# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# What a build without GoogleTest can do instead no longer names Debian's
# package, only Homebrew's and vcpkg's.
# shellcheck shell=sh
# knownbad fetched-googletest: the configure with -DFETCHCONTENT_FULLY_DISCONNECTED=ON failed without naming 'libgtest-dev'
sed -i 's/^string(CONCAT linkedlistdemo_googletest_ways "Install GoogleTest: on Debian and Ubuntu the package "$/string(CONCAT linkedlistdemo_googletest_ways "Install GoogleTest: "/; s/^  "libgtest-dev, with Homebrew googletest, with vcpkg gtest; or point/  "with Homebrew googletest, with vcpkg gtest; or point/' cmake/googletest.cmake
! grep -q 'libgtest-dev' cmake/googletest.cmake
