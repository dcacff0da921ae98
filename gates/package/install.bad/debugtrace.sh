# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A trace left in from debugging: the program says on standard error that
# it starts, where a complete run writes nothing there.
# shellcheck shell=sh
# knownbad install: the installed program did not write its
sed -i 's/^int main() {$/#include <cstdio>\n\nint main() {\n    std::fputs("linkedlistdemo: starting\\n", stderr);/' src/main.cpp
grep -q 'linkedlistdemo: starting' src/main.cpp
