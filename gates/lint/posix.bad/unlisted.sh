# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The failing-allocation stand-in calls a C library function that the
# allowlist does not name.
# shellcheck shell=sh
# knownbad posix: names or devices that gates/lint/posixnames.txt does not list
printf '\n// Whether a name has a dot in it.\nbool failingnewdotted(const char* name) {\n    return std::strchr(name, 46) != nullptr;\n}\n' >>tests/support/failingnew.cpp
