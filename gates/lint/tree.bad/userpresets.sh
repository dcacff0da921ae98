# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# git no longer ignores a contributor's own presets.
# shellcheck shell=sh
# knownbad tree: git does not ignore CMakeUserPresets.json
sed -i '/^\/CMakeUserPresets\.json$/d' .gitignore
! grep -q CMakeUserPresets .gitignore
