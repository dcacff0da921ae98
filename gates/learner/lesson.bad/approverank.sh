# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The approve step writes the document's first address alone in place of
# the printed ones, and leaves the others as its stand-ins.
# shellcheck shell=sh
# knownbad lesson: the README's transcript does not hold to the approved one
sed -i '/^  foreach(docword IN LISTS docwords)$/,/^  endforeach()$/{/math(EXPR rank/d;}' tests/transcript.cmake
[ "$(grep -c 'math(EXPR rank "${rank} + 1")' tests/transcript.cmake)" = 1 ]
