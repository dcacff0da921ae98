# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The posix gate's reader of system macros loses the colon of a def, a
# syntax error that only the posix gate, far slower, would meet.
# shellcheck shell=sh
# knownbad pyflakes: pyflakes has findings in gates/lint/systemmacros.py
sed -i 's/^    def lines(path):$/    def lines(path)/' gates/lint/systemmacros.py
grep -q '^    def lines(path)$' gates/lint/systemmacros.py
