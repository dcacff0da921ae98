# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# LICENSE loses the MIT license's grant.
# shellcheck shell=sh
# knownbad license: LICENSE is not the MIT license
sed -i 's/Permission is hereby granted, free of charge,/Permission is granted,/' LICENSE
grep -q '^Permission is granted,' LICENSE
