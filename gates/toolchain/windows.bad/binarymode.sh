# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program puts its standard output in binary mode, as one does to stop
# the C runtime's line feed translation: its lines end in a bare line
# feed on Windows, and the Windows tests fail under Wine.
# shellcheck shell=sh
# knownbad windows: [  FAILED  ] Conditions/CompleteRun.WritesTheEightLinesWithCarriageReturnAndLineFeed/ToAFile
sed -i -e 's/^#include <io.h>$/#include <fcntl.h>\n&/' -e '0,/^void setup() {$/s//&\n    ::_setmode(1, _O_BINARY);/' src/textstream_windows.cpp
grep -q '_setmode(1, _O_BINARY);' src/textstream_windows.cpp
