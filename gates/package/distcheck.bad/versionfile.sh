# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tarball gets a VERSION file that git does not track, written by
# git archive beside the tracked files.
# shellcheck shell=sh
# knownbad distcheck: the tarball does not hold exactly the tracked files
sed -i 's|^    archive --format=tar.gz "--prefix=${prefix}/" -o "${partial}" HEAD$|    archive --format=tar.gz "--prefix=${prefix}/" "--add-virtual-file=${prefix}/VERSION:${prefix}" -o "${partial}" HEAD|' cmake/sourcetarball.cmake
grep -q 'add-virtual-file' cmake/sourcetarball.cmake
