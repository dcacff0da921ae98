# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The packaging page shows the source release's command as make runs it,
# and the distcheck gate's line still names the cmake command, which no
# page shows any more.
# shellcheck shell=sh
# knownbad commands: gates/package/distcheck:7: no page shows the command packagesource any more
sed -i 's/^cmake --build build --target package_source$/make -C build package_source/' doc/packaging.md
grep -q '^make -C build package_source$' doc/packaging.md
