# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container asks for --userns=keep-id, which only rootless podman
# takes: Docker and rootful podman refuse it.
# shellcheck shell=sh
# knownbad devcontainer: Error: keep-id is only supported in rootless mode
sed -i 's|^  "securityOpt": \["seccomp=unconfined"\],$|  "securityOpt": ["seccomp=unconfined"],\
  "runArgs": ["--userns=keep-id"],|' .devcontainer/devcontainer.json
grep -q keep-id .devcontainer/devcontainer.json
