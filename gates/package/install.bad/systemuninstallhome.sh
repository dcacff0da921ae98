# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/install.md's install for every user ends with an uninstall from
# build/home, a line copied from the home install below it: it would
# remove nothing under /usr/local.
# shellcheck shell=sh
# knownbad install: doc/install.md's install block install uninstalls nothing
sed -i '0,/^cmake --build build --target uninstall$/s//cmake --build build\/home --target uninstall/' doc/install.md
test "$(grep -c '^cmake --build build/home --target uninstall$' doc/install.md)" -eq 2
