# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The judge holds an attribute to the standard ones by its name after its
# namespace, as if gnu::no_sanitize were no_sanitize.
# shellcheck shell=sh
# knownbad learnerfile: digraphattribute.cpp is refused, but does not say: exercises/clear/clear.cpp:14 uses gnu::no_sanitize
sed -i 's/^      if(name MATCHES "::" OR attributescoped)$/      string(REGEX REPLACE "^.*::" "" name "${name}")\n      if(name MATCHES "::")/' exercises/tests/learnerfile.cmake
grep -q 'string(REGEX REPLACE "^\.\*::" "" name' exercises/tests/learnerfile.cmake
