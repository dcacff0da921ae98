# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The one look at GoogleTest's repository before the fetch is gone, as a
# round trip too many: without a network, FetchContent's clones fail under
# its call stack instead of one plain message.
# shellcheck shell=sh
# knownbad fetched-googletest: the configure did not stop with one error
sed -i '/^      execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_TERMINAL_PROMPT=0$/,/^      endif()$/d' cmake/googletest.cmake
! grep -q 'ls-remote' cmake/googletest.cmake
