# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/exercises.md moves clear's item before removeafter's, numbered
# again, while the lab's order stays as exercises/laborder.txt has it.
# shellcheck shell=sh
# knownbad exercises: doc/exercises.md lists the exercises as insertfront find insertlast clear removeafter reverse, not in exercises/laborder.txt's order
awk '/^4\. `removeafter`, in / { into = "removeafter"; sub(/^4\./, "5.") }
  /^5\. `clear`, in / { into = "clear"; sub(/^5\./, "4.") }
  /^6\. For those who finish, / { printf "%s%s", clear, removeafter; into = "" }
  into == "removeafter" { removeafter = removeafter $0 "\n"; next }
  into == "clear" { clear = clear $0 "\n"; next }
  { print }' doc/exercises.md >exercises.md.moved
mv exercises.md.moved doc/exercises.md
grep -q '^4\. `clear`, in ' doc/exercises.md && grep -q '^5\. `removeafter`, in ' doc/exercises.md
