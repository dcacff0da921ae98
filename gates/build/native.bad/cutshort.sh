# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/output.md says the file cut short ends in more than the limit leaves.
# shellcheck shell=sh
# knownbad native: doc/output.md's run at a file-size limit does not end its file in "Crea"
sed -i 's/^"Cre", and the column was 1 before it\./"Crea", and the column was 1 before it./' doc/output.md
grep -q '^"Crea"' doc/output.md
