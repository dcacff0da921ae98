#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Runs a known-bad change against the gate that must reject it, as the CTest
# test knownbad/GATE/CHANGE (gates/CMakeLists.txt):
#
#   gates/lib/knownbad.sh ROOM SCRIPT CHANGE GATE [ARGUMENT...]
#
# In its folder under the ci build, it copies the project's tracked files,
# as they stand in its work tree, makes them a repository of their own
# whose origin is the project,
# and runs gates/ROOM/SCRIPT.bad/CHANGE.sh at the top of that copy; the
# change must change a file. Then it runs the copy's own gate, GATE, with
# its ARGUMENTs, as CTest runs it, in a gate folder of its own. It passes
# when the gate fails and says, in what it prints, the words of the
# change's line "# knownbad GATE: SAYS"; then it removes the copy and the
# gate's folder, and keeps the logs.
set -euo pipefail
room=$1 script=$2 change=$3 gate=$4
shift 4
bad() {
  echo "knownbad/$gate/$change: $*" >&2
  exit 1
}
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
file=$project/gates/$room/$script.bad/$change.sh
says=$(sed -n "s/^# knownbad $gate: //p" "$file")
[[ -n $says ]] || bad "$file has no line # knownbad $gate: SAYS"
here=$PWD
ci=${here%/knownbad/*}
[[ $ci != "$here" ]] || bad "runs under CTest: ctest --preset ci -R '^knownbad/$gate/$change\$'"
chmod -R u+w . 2>/dev/null || true
find . -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
mkdir copy
git -C "$project" ls-files -z | (cd "$project" && xargs -0 cp --parents -t "$here/copy")
git -C copy init --quiet
# A clone of the project, as it were: the tools beside it are found up its
# origin (lib.sh's sharedplaces).
git -C copy remote add origin "$project"
git -C copy add --all
(cd copy && sh "$file") >change.log 2>&1 || { cat change.log >&2; bad "the change does not apply: $file"; }
[[ -n $(git -C copy status --porcelain) ]] || bad "the change changes no file: $file"
git -C copy add --all
folder=$ci/gates/knownbad.$gate.$change
rm -rf "$folder"
mkdir -p "$folder"
status=0
(cd "$folder" && LINKEDLISTDEMO_GATE=$gate LINKEDLISTDEMO_GATE_FOLDER=$folder "$here/copy/gates/$room/$script" "$@") \
  >gate.log 2>&1 || status=$?
if ((status == 0)); then
  tail -n 20 gate.log >&2
  bad "the gate passes with the change: $file"
fi
if ! grep -qF -- "$says" gate.log; then
  tail -n 40 gate.log >&2
  bad "the gate fails (status $status), but does not say: $says"
fi
# A rejected change's builds are of no more use, and hundreds of them would
# fill the disk; its logs stay. A change that got through keeps its
# folders, to be read.
chmod -R u+w "$folder" copy 2>/dev/null || true
rm -rf --one-file-system "$folder" copy
echo "knownbad/$gate/$change: the gate fails (status $status), and says: $says"
