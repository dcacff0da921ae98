# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A directive that turns a check off loses its reason.
# shellcheck shell=sh
# knownbad shellcheck: a ShellCheck directive turns a check off without its reason
sed -i 's/^  # shellcheck disable=SC2046 # the cached flags are words$/  # shellcheck disable=SC2046/' gates/build/preset
grep -q '^  # shellcheck disable=SC2046$' gates/build/preset
