# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge leaves the preprocessor's folder behind in its scratch folder.
# shellcheck shell=sh
# knownbad learnerfile: the judge left files in its scratch folder
sed -i '/^  file(REMOVE_RECURSE "${scratch}")$/d' exercises/tests/learnerfile.cmake
! grep -q 'file(REMOVE_RECURSE "${scratch}")' exercises/tests/learnerfile.cmake
