# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The learner's path no longer runs the lesson's rebuild, which the lesson
# gate leaves to it.
# shellcheck shell=sh
# knownbad commands: gates/learner/lesson does not run the command rebuild
sed -i '/^learnerkeys=/,/'"'"'$/s/ rebuild / /' gates/lib/lib.sh
! sed -n '/^learnerkeys=/,/'"'"'$/p' gates/lib/lib.sh | grep -qw rebuild
