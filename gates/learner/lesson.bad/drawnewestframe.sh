# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# gdb's draw reads the names in the frame where the program stopped, not in
# the frame that up selects, so that up, then draw head, draws nothing.
# shellcheck shell=sh
# knownbad lesson: gdb typed by hand does not draw the README's pictures in order, then head
sed -i -e 's/links.append(referenced(gdb.parse_and_eval(name)))$/links.append(referenced(gdb.newest_frame().read_var(name)))/' \
  -e 's/^                except gdb.error:$/                except (gdb.error, ValueError):/' doc/chain.py
grep -q 'gdb.newest_frame().read_var(name)' doc/chain.py
