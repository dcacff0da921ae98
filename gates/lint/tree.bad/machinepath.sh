# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A page names where the checkout lies on this machine.
# shellcheck shell=sh
# knownbad tree: a folder of this machine
printf '\nBuilt in %s.\n' "$(pwd -P)" >>doc/building.md
