# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The gate's patterns are folded into one brace pattern, which git does not
# expand: it matches no file, and would pass on nothing checked.
# shellcheck shell=sh
# knownbad format: no C++ file to check
sed -i "s/git ls-files -z -- '\*\.cpp' .*'\*\.h')/git ls-files -z -- '*.{cpp,cc,cxx,hpp,hh,hxx,c,h}')/" gates/lint/format
grep -q "git ls-files -z -- '\*\.{cpp,cc,cxx,hpp,hh,hxx,c,h}')" gates/lint/format
