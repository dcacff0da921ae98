# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The README's build names its folders the other way round, the lesson
# gate's line following it, and the in-source message still names the old
# command.
# shellcheck shell=sh
# knownbad tree: the README's command no longer starts as the in-source message says
sed -i 's/^cmake -S \. -B build && cmake --build build --parallel "\$(nproc)" && build\/linkedlistdemo$/cmake -B build -S . \&\& cmake --build build --parallel "$(nproc)" \&\& build\/linkedlistdemo/' README.md
sed -i 's/^# command run: ^cmake -S \\\. -B build && /# command run: ^cmake -B build -S \\. \&\& /' gates/learner/lesson
grep -q '^cmake -B build -S \. && cmake --build' README.md
grep -q '^# command run: ^cmake -B build -S \\\. && ' gates/learner/lesson
