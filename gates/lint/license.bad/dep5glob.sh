# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# .reuse/dep5 no longer names the presets, which, JSON, cannot say their
# license themselves.
# shellcheck shell=sh
# knownbad license: or with a license that LICENSES/ lacks: CMakePresets.json
sed -i 's/^Files: CMakePresets\.json /Files: /' .reuse/dep5
! grep -q CMakePresets .reuse/dep5
