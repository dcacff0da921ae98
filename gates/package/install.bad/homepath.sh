# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/install.md puts ~/bin on PATH, where the home install puts the
# program under ~/.local/bin: the shell does not find it by name.
# shellcheck shell=sh
# knownbad install: doc/install.md's install line failed: linkedlistdemo
# shellcheck disable=SC2016 # the page's own $HOME and $PATH
sed -i 's|^export PATH="$HOME/.local/bin:$PATH"$|export PATH="$HOME/bin:$PATH"|' doc/install.md
# shellcheck disable=SC2016 # the page's own $HOME and $PATH
grep -q '^export PATH="$HOME/bin:$PATH"$' doc/install.md
