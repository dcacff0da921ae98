# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# doc/platforms.md's test for Visual Studio's generator loses its
# -C Release, which a multi-configuration generator needs to find the
# tests of the configuration that the page built.
# shellcheck shell=sh
# knownbad preset.multi-config: no page shows the command multiconfigtest
sed -i 's/^  `ctest --test-dir build -C Release --output-on-failure`\. Windows$/  `ctest --test-dir build --output-on-failure`. Windows/' doc/platforms.md
grep -q '^  `ctest --test-dir build --output-on-failure`\. Windows$' doc/platforms.md
