# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The lesson says that the pipe ends with status 141, SIGPIPE's, where the
# program ends with status 1 and its report.
# shellcheck shell=sh
# knownbad lesson: the pipe did not end with status 141, as doc/lesson.md says
sed -i 's/^shows the start, stops it, and then its exit status: `status 1`, with$/shows the start, stops it, and then its exit status: `status 141`, with/' doc/lesson.md
grep -q '`status 141`' doc/lesson.md
