# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The insertion with its two assignments swapped, as the README's "Breaking
# it yourself" asks: stops in insertafter and draws the links a and c with
# the cells they reach before each assignment and after the second, then
# ends the program, whose last list line would never end:
#   gdb -q -batch -x doc/swapped.gdb build/debug/linkedlistdemo
set filename-display basename
set debuginfod enabled off
source doc/chain.py
break insertafter
run
draw a c
next
draw a c
next
draw a c
set confirm off
kill
