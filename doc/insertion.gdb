# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Stops in insertafter and draws the links a and c with the cells they
# reach, and shows the two links and the two cells themselves, before its
# first assignment, after it, and after the second:
#   gdb -q -batch -x doc/insertion.gdb build/debug/linkedlistdemo
# File names as the build knows them would be this machine's paths; and a
# program built here needs no debug information from the network.
set filename-display basename
set debuginfod enabled off
# Shows a link as its chain, and draws links with draw; print/r shows a
# link or a cell as it is, as addresses.
source doc/chain.py
break insertafter
run
print/r a
print/r c
draw a c
print/r *a
print/r *c
next
draw a c
print/r *a
print/r *c
next
draw a c
print/r *a
print/r *c
continue
