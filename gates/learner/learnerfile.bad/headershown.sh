# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge, refusing a header that the compiler finds, shows what the
# preprocessor said, which quotes the header's own lines.
# shellcheck shell=sh
# knownbad learnerfile: the judge shows the text of a header that the preprocessor read
sed -i 's/^  if(status STREQUAL "0")$/  set(said "${tree}")\n&/' exercises/tests/learnerfile.cmake
sed -i 's/^      refuse(${line} "includes ${written}, which the compiler finds at .*$/&\n      refuse(${line} "the preprocessor said: ${said}")/' exercises/tests/learnerfile.cmake
grep -q 'the preprocessor said: ' exercises/tests/learnerfile.cmake
