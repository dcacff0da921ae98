# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A page is marked export-ignore, which git archive, and so the tarball,
# then leaves out.
# shellcheck shell=sh
# knownbad distcheck: the tarball does not hold exactly the tracked files
# The file's own licence lines, written in parts, so that the licence tool
# does not take them for this script's.
printf '# SPDX-%s: %s\n' FileCopyrightText '2026 the linkedlistdemo authors' License-Identifier MIT >.gitattributes
printf 'doc/packaging.md export-ignore\n' >>.gitattributes
