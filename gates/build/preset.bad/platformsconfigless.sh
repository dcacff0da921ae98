# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/platforms.md's build for Visual Studio's generator loses its
# --config Release, which a multi-configuration generator needs: it builds
# Debug, and the page's Release program and -C Release test find nothing.
# shellcheck shell=sh
# knownbad preset.multi-config: no page shows the command multiconfigbuild
sed -i '/^  generator is multi-configuration: build with `cmake --build build --config$/{N;s/`cmake --build build --config\n  Release`/`cmake --build build`/}' doc/platforms.md
grep -q '^  generator is multi-configuration: build with `cmake --build build`, run' doc/platforms.md
