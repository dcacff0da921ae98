# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A gate's Python imports a module it never uses.
# shellcheck shell=sh
# knownbad pyflakes: pyflakes has findings in gates/lib/headers.py
sed -i '0,/^import re$/s//import re\nimport collections/' gates/lib/headers.py
grep -q '^import collections$' gates/lib/headers.py
