# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A Python tool of the gates without a .py name, known by its first line,
# imports a module it never uses.
# shellcheck shell=sh
# knownbad pyflakes: pyflakes has findings in gates/lib/goldensizes
printf '#!/usr/bin/env python3\n"""Prints the write sizes of the golden run."""\n\nimport os\nimport sys\n\nprint(open(sys.argv[1], encoding="utf-8").readline().strip())\n' >gates/lib/goldensizes
chmod +x gates/lib/goldensizes
