# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A helper taken from another project keeps its Apache license, whose text
# LICENSES/ does not hold.
# shellcheck shell=sh
# knownbad license: * Missing licenses: Apache-2.0
spdx=SPDX
printf '# %s-FileCopyrightText: 2026 the linkedlistdemo authors\n# %s-License-Identifier: Apache-2.0\n"""Prints its arguments, a line each."""\n\nimport sys\n\nprint("\\n".join(sys.argv[1:]))\n' "$spdx" "$spdx" >gates/lib/lines.py
grep -q 'License-Identifier: Apache-2.0' gates/lib/lines.py
