# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A page is marked export-ignore, which git archive, and so the tarball,
# then leaves out.
# shellcheck shell=sh
# knownbad distcheck: the tarball does not hold exactly the tracked files
printf '# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors\n# SPDX-License-Identifier: MIT\ndoc/packaging.md export-ignore\n' >.gitattributes
