# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The preprocessor writes its output beside the learner's file.
# shellcheck shell=sh
# knownbad learnerfile: the judge wrote beside the files it judged
sed -i 's/ -o "${scratch}\/preprocessed.ii"$/ -o "${file}.ii"/' exercises/tests/learnerfile.cmake
grep -q ' -o "${file}.ii"$' exercises/tests/learnerfile.cmake
