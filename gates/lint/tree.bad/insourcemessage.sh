# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The in-source configure still stops, and no longer names the README's
# command, only that a build folder is wanted.
# shellcheck shell=sh
# knownbad tree: a configure in the sources does not name the README's command
sed -i '/^    "  cmake -S \. -B build\\n"$/d' CMakeLists.txt
! grep -q '"  cmake -S \. -B build' CMakeLists.txt
