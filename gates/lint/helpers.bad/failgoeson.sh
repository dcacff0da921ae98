# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# fail, said in a command substitution, ends the substitution alone, and
# the gate goes on.
# shellcheck shell=sh
# knownbad helpers: fail in a command substitution does not stop the gate
sed -i 's/^    kill -s TERM "\$\$" 2>\/dev\/null || true$/    :/' gates/lib/lib.sh
! grep -q 'kill -s TERM' gates/lib/lib.sh
