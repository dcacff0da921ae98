# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container's user is root.
# shellcheck shell=sh
# knownbad devcontainer: the dev container's remoteUser is root
sed -i 's/^  "remoteUser": "student",$/  "remoteUser": "root",/' .devcontainer/devcontainer.json
grep -q '"remoteUser": "root"' .devcontainer/devcontainer.json
