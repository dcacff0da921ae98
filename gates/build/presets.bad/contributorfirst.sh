# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A contributor's new configure preset goes at the top of the list, before
# the learner's, so that an IDE on Linux offers it first.
# shellcheck shell=sh
# knownbad presets: the learner's presets are not the first an IDE lists, but: valgrind default debug
sed -i '0,/^    {$/s//    {\n      "name": "valgrind",\n      "inherits": "linux",\n      "displayName": "Contributors: memcheck over the Release program"\n    },\n    {/' CMakePresets.json
grep -q '"name": "valgrind",' CMakePresets.json
