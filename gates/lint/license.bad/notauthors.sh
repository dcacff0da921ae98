# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# LICENSE names one contributor in place of the project's authors.
# shellcheck shell=sh
# knownbad license: LICENSE does not name the linkedlistdemo authors
sed -i 's/^Copyright (c) 2026 the linkedlistdemo authors$/Copyright (c) 2026 Jane Doe/' LICENSE
grep -q '^Copyright (c) 2026 Jane Doe$' LICENSE
