# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# .shellcheckrc loses source-path, so that ShellCheck looks for lib.sh
# beside the folder it runs in, not beside each gate, and no longer reads
# what the gates take from it.
# shellcheck shell=sh
# knownbad shellcheck: SC2154 (warning): work is referenced but not assigned
sed -i '/^source-path=SCRIPTDIR$/d' .shellcheckrc
! grep -q '^source-path=' .shellcheckrc
