# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The known-bad changes' tests lose their gate's lock, so that a dev
# container's image build for a known-bad change runs beside the gate's own.
# shellcheck shell=sh
# knownbad helpers: knownbad/devcontainer/keepid: RESOURCE_LOCK is [], and its gate's is ['containerbuild']
sed -i '/set_tests_properties(${test} PROPERTIES RESOURCE_LOCK/d' gates/CMakeLists.txt
! grep -q 'set_tests_properties(${test} PROPERTIES RESOURCE_LOCK' gates/CMakeLists.txt
