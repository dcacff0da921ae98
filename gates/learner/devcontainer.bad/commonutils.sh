# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container takes a feature, common-utils, which the CLI downloads
# from an image registry at every build: no build without one, and the
# image is not the Dockerfile's alone.
# shellcheck shell=sh
# knownbad devcontainer: the dev container has features
sed -i 's|^  "remoteUser": "student",$|&\
  "features": {"ghcr.io/devcontainers/features/common-utils:2": {}},|' .devcontainer/devcontainer.json
grep -q '"features": {"ghcr.io/devcontainers/features/common-utils:2"' .devcontainer/devcontainer.json
