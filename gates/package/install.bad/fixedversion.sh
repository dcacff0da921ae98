# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The manual page writes its version out, an older release's, in place
# of the one that the build takes from NEWS.md.
# shellcheck shell=sh
# knownbad install: doc/linkedlistdemo.1.in's .TH line: the rendered page does not show version
sed -i 's/^\(\.TH LINKEDLISTDEMO 1 @LINKEDLISTDEMO_RELEASE_DATE@ "linkedlistdemo \)@PROJECT_VERSION@"/\10.9.0"/' doc/linkedlistdemo.1.in
grep -q '"linkedlistdemo 0\.9\.0"' doc/linkedlistdemo.1.in
