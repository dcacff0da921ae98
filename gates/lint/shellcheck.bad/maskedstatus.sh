# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A shared helper whose local hides the status of the command it runs.
# shellcheck shell=sh
# knownbad shellcheck: ShellCheck has findings at severity warning or above in gates/lib/lib.sh
printf '\n# When the gate ran.\nranat() {\n  local at=$(date)\n  echo "$at"\n}\n' >>gates/lib/lib.sh
