# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/packaging.md's configure line leaves CPPFLAGS out of CXXFLAGS, and
# CMake reads no CPPFLAGS: the fortify level never reaches the compiles.
# shellcheck shell=sh
# knownbad packager-switches: a compile of doc/packaging.md's build lacks the packager's -Wdate-time
# shellcheck disable=SC2016 # the page's own command substitutions
sed -i 's/^CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \\$/CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)" \\/' doc/packaging.md
# shellcheck disable=SC2016 # the page's own command substitutions
grep -q '^CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)" \\$' doc/packaging.md
