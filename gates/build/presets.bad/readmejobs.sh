# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The README's builds give a fixed number of jobs, the writer's own
# machine's, not as many as the learner's machine has processors.
# shellcheck shell=sh
# knownbad presets: README.md's builds do not run on as many jobs as there are processors
sed -i 's/--parallel "$(nproc)"/--parallel 8/g' README.md
grep -q -- '--parallel 8 && ' README.md
