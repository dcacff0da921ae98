# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tests find NEWS.md one folder above the build, where it is when the
# build folder is build/ in the clone, and not from a build folder
# outside the unpacked tarball.
# shellcheck shell=sh
# knownbad distcheck: Release.TheBuildAndTheManualPageShowTheNewestReleaseOfTheNotes (Failed)
sed -i 's|^  LINKEDLISTDEMO_NEWS="${PROJECT_SOURCE_DIR}/NEWS.md"$|  LINKEDLISTDEMO_NEWS="${PROJECT_BINARY_DIR}/../NEWS.md"|' tests/CMakeLists.txt
grep -q 'LINKEDLISTDEMO_NEWS="${PROJECT_BINARY_DIR}/../NEWS.md"' tests/CMakeLists.txt
