# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Stops in insertafter and shows the two cells before its first assignment,
# after it, and after the second:
#   gdb -q -batch -x doc/insertion.gdb build/debug/linkedlistdemo
# File names as the build knows them would be this machine's paths; and a
# program built here needs no debug information from the network.
set filename-display basename
set debuginfod enabled off
break insertafter
run
print *a
print *c
next
print *a
print *c
next
print *a
print *c
continue
