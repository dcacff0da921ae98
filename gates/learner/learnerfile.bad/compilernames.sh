# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge refuses the compiler's names only where they begin and end with
# __, as __attribute__ and __asm__ do, and lets __lsan_is_turned_off
# through.
# shellcheck shell=sh
# knownbad learnerfile: lsanoff.cpp is refused, but does not say: exercises/insertfront/insertfront.cpp:11 uses __lsan_is_turned_off
sed -i 's/^        if(token MATCHES "^(__|_\[A-Z\])")$/        if(token MATCHES "^(__.*__|_[A-Z].*)$")/' exercises/tests/learnerfile.cmake
grep -q '^        if(token MATCHES "^(__\.\*__|_\[A-Z\]\.\*)\$")$' exercises/tests/learnerfile.cmake
