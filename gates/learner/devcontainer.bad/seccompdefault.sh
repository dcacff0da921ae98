# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container keeps the container engine's default seccomp profile,
# which forbids the personality call that turns address randomisation off:
# gdb cannot start the program as it does on a laptop.
# shellcheck shell=sh
# knownbad devcontainer: gdb cannot turn address randomisation off
sed -i -e '/^  \/\/ gdb turns address randomisation off/,/^  "securityOpt": \["seccomp=unconfined"\],$/d' .devcontainer/devcontainer.json
! grep -q 'securityOpt' .devcontainer/devcontainer.json
