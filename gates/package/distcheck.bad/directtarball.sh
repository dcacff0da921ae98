# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# git archive writes the tarball under its own name at once, which it
# makes before it fails: a failed package_source leaves an empty tarball.
# shellcheck shell=sh
# knownbad distcheck: the failed package_source left
sed -i 's/^set(partial "${tarball}.partial")$/set(partial "${tarball}")/' cmake/sourcetarball.cmake
sed -i '/^  file(REMOVE "${partial}")$/d; /^file(RENAME "${partial}" "${tarball}")$/d' cmake/sourcetarball.cmake
grep -q '^set(partial "${tarball}")$' cmake/sourcetarball.cmake && ! grep -q 'file(REMOVE' cmake/sourcetarball.cmake
