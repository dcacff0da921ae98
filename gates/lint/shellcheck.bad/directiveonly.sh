# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A fragment that the gates would source, with neither a .sh name nor a
# first line of its own, known by its shell= directive alone: its local
# hides the status of the command it runs.
# shellcheck shell=sh
# knownbad shellcheck: ShellCheck has findings at severity warning or above in gates/lib/rooms
printf '# The rooms of the gates, a line each.\n# shellcheck shell=bash\nrooms() {\n  local found=$(find gates -mindepth 1 -maxdepth 1 -type d)\n  echo "$found"\n}\n' >gates/lib/rooms
grep -q '^# shellcheck shell=bash$' gates/lib/rooms
