# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The Dockerfile sets no locale, as the official image has none: the
# container runs in the POSIX locale, where gdb and lldb cannot print the
# drawings' arrows and boxes.
# shellcheck shell=sh
# knownbad devcontainer: the dev container's locale is not UTF-8
sed -i -e '/^# gdb and lldb print the drawings.* UTF-8 locale\.$/d' -e '/^ENV LANG=C\.UTF-8$/d' .devcontainer/Dockerfile
! grep -q '^ENV LANG' .devcontainer/Dockerfile
