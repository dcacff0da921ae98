# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The pre-lab check configures the exercises with Ninja, which a
# contributor's machine has and the README's install lines do not name: on
# a learner's fresh machine, the check says not ready.
# shellcheck shell=sh
# knownbad fresh-debian.12: the pre-lab check says not ready
sed -i 's/^execute_process(COMMAND \${CMAKE_COMMAND} -S \${project} -B \${build} -DCMAKE_BUILD_TYPE=Debug$/execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${project} -B ${build} -DCMAKE_BUILD_TYPE=Debug/' exercises/ready.cmake
grep -q -- '-G Ninja -S' exercises/ready.cmake
