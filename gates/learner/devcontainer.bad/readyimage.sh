# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container starts from a ready-made C++ image of the registry,
# not from .devcontainer/Dockerfile: what it holds is not what the README
# installs, and changes whenever the image does.
# shellcheck shell=sh
# knownbad devcontainer: the dev container is not built from .devcontainer/Dockerfile
sed -i 's|^  "build": {"dockerfile": "Dockerfile"},$|  "image": "mcr.microsoft.com/devcontainers/cpp:debian",|' .devcontainer/devcontainer.json
grep -q '"image": "mcr.microsoft.com/devcontainers/cpp:debian"' .devcontainer/devcontainer.json
