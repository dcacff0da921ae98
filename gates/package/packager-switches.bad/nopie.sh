# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The program is linked as no PIE, so that it loads at the same addresses
# in every debugger session: a PIE, which the packager's flags ask for,
# is gone.
# shellcheck shell=sh
# knownbad packager-switches: the project adds flags of its own: -no-pie
sed -i 's/^add_executable(linkedlistdemo src\/main.cpp)$/&\nset_target_properties(linkedlistdemo PROPERTIES POSITION_INDEPENDENT_CODE OFF)\ninclude(CheckPIESupported)\ncheck_pie_supported()/' CMakeLists.txt
grep -q '^check_pie_supported()$' CMakeLists.txt
