# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The dev container starts from Debian 13 as it is today, not from a
# fixed point release.
# shellcheck shell=sh
# knownbad devcontainer: the Dockerfile does not start from a fixed point release of Debian 13
sed -i 's/^FROM debian:13\.1$/FROM debian:13/' .devcontainer/Dockerfile
grep -q '^FROM debian:13$' .devcontainer/Dockerfile
