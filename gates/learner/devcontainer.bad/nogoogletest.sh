# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The Dockerfile leaves out libgtest-dev: every student's first configure
# fetches GoogleTest from its repository, and fails without a network.
# shellcheck shell=sh
# knownbad devcontainer: the image has no libgtest-dev
sed -i 's/^        cmake make g++ git libgtest-dev gdb lldb man-db \\$/        cmake make g++ git gdb lldb man-db \\/' .devcontainer/Dockerfile
grep -q '^        cmake make g++ git gdb lldb man-db \\$' .devcontainer/Dockerfile
