# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A page names where the tools beside the repository that this checkout
# was cloned from lie on this machine.
# shellcheck shell=sh
# knownbad tree: a folder of this machine
origin=$(git config --get remote.origin.url)
shared=$(cd "$origin/../shared" && pwd -P) || {
  echo "no tools' folder beside $origin/.. on this machine" >&2
  exit 1
}
printf '\nThe tools that no registry has lie in %s/tools.\n' "$shared" >>doc/building.md
grep -qF "$shared/tools" doc/building.md
