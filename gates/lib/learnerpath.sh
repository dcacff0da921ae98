# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The learner's path, written once: the steps that a learner takes through
# the README and its pages, run where the learner is (this machine, a fresh
# Debian's chroot, the dev container, the oldest toolchain), as the learner,
# in the learner's clone, by any POSIX shell:
#
#   sh gates/lib/learnerpath.sh STEP...
#
# lib.sh's learnerpath writes learnerpath.env beside it, in the clone: the
# pages' commands, as the pages have them, and what the steps compare with;
# then it checks, where the gate runs, what the steps left. Each STEP writes
# STEP.log in the clone, and one that fails says why on its last line and
# ends the path with status 1:
#   readme       the README's build-and-run command, its program's bytes in
#                output, then its test command, with its JUnit report;
#   red          the exercises page's first command, on the stubs, fails;
#   answers      its answers' command passes, with its JUnit report;
#   ready        the pre-lab check says ready; without a debugger on PATH
#                (notready.log), not ready, naming the line that installs
#                one;
#   walkthrough  the README's debug build, with no GoogleTest; gdb's and
#                lldb's walk-throughs print the pages' transcripts; gdb's
#                in the C locale goes to plain.out; draw of a name
#                that insertafter's frame lacks says where it is;
#   breaking     the insertion's tests pass; with insertafter's two
#                assignments swapped they fail as the README quotes, gdb
#                shows the swapped code as the README does, and the pipe
#                ends with the status and the report that doc/lesson.md
#                quotes; swapped back
#                and both builds built again, the tests pass and gdb prints
#                the walk-through again.
# shellcheck shell=sh
# shellcheck disable=SC2154 # learnerpath.env sets the pages' commands
set -u
cd "$(dirname "$0")/../.." || exit 1
. ./learnerpath.env

# Ends the path: the step's log says why, last.
failed() {
  echo "$*" >>"$log"
  exit 1
}

# Compares what the command after MARKER in DOCUMENT prints here with the
# transcript there, or, with OUTPUT=FILE, FILE with it.
compare() {
  cmake -D "document=$1" -D "marker=$2" -D source=. -D program=build/debug/linkedlistdemo ${3:+-D "$3"} \
    -P tests/transcript.cmake >>"$log" 2>&1
}

for step in "$@"; do
  log=$step.log
  : >"$log"
  case $step in
  readme)
    eval "$run >output" >>"$log" 2>&1 || failed "the README's build-and-run command failed"
    eval "$test --output-junit junit.xml" >>"$log" 2>&1 || failed "the README's test command failed"
    ctest --test-dir build -N >testlist 2>>"$log" || failed "ctest cannot list the README's tests"
    ;;
  red)
    if eval "$mine" >>"$log" 2>&1; then failed "the exercises' tests pass on the stubs"; fi
    ;;
  answers)
    eval "$answers --output-junit answers.xml" >>"$log" 2>&1 || failed "the exercises' answers fail"
    ;;
  ready)
    eval "$ready" >>"$log" 2>&1 || failed "the pre-lab check says not ready"
    eval "$nodebugger"
    log=notready.log
    # shellcheck disable=SC2123 # a PATH without a debugger is the point
    if (PATH=$HOME/nodebugger && eval "$ready") >"$log" 2>&1; then
      failed "without a debugger, the pre-lab check says ready"
    fi
    grep -q "$notready" "$log" || failed "without a debugger, the pre-lab check does not name the line that installs gdb"
    ;;
  walkthrough)
    eval "$debug" >>"$log" 2>&1 || failed "the README's debug build failed"
    if [ -e build/debug/_deps ] || grep -q '^GTest_DIR' build/debug/CMakeCache.txt; then
      failed "the README's debug build looked for GoogleTest"
    fi
    compare doc/lesson.md "$gdbmarker" || failed "gdb's walk-through is not doc/lesson.md's"
    compare doc/debugging.md "$lldbmarker" "runner=$lldb" || failed "lldb's walk-through is not doc/debugging.md's"
    (export LC_ALL=C && eval "$insertiongdb") >plain.out 2>&1 || failed "gdb's walk-through in the C locale failed"
    gdb -q -batch -ex 'source doc/chain.py' -ex 'break insertafter' -ex run -ex 'draw head' \
      build/debug/linkedlistdemo >head.out 2>&1
    grep -qF "$notinframe" head.out || failed "draw head in insertafter does not say: $notinframe"
    ;;
  breaking)
    eval "$run" >>"$log" 2>&1 || failed "the README's build-and-run command failed"
    eval "$insertion" >>"$log" 2>&1 || failed "the insertion's tests fail on the code as it is"
    cp src/celllist.cpp celllist.cpp.kept
    sed -i -e "$swap" src/celllist.cpp
    if cmp -s src/celllist.cpp celllist.cpp.kept; then failed "the assignments could not be swapped"; fi
    if eval "$insertion" >swapped.out 2>&1; then failed "with the assignments swapped, the insertion's tests pass"; fi
    compare doc/lesson.md "$insertionmarker" output=swapped.out || failed "swapped, the tests do not fail as doc/lesson.md quotes"
    eval "$rebuild" >>"$log" 2>&1 || failed "the README's rebuild failed"
    compare doc/lesson.md "$swappedmarker" || failed "gdb on the swapped code is not doc/lesson.md's"
    # The page's pipe is bash's, as the learner's shell is: it reads PIPESTATUS.
    bash -c "$pipe" >pipe.out 2>pipe.err
    [ "$(tail -n 1 pipe.out)" = "$pipestatus" ] || failed "the pipe did not end with $pipestatus, as doc/lesson.md says"
    grep -qxF "$pipereport" pipe.err || failed "the pipe's report is not doc/lesson.md's: $pipereport"
    cp celllist.cpp.kept src/celllist.cpp
    eval "$both" >>"$log" 2>&1 || failed "the README's command for both builds failed"
    eval "$insertion" >>"$log" 2>&1 || failed "swapped back, the insertion's tests fail"
    compare doc/lesson.md "$gdbmarker" || failed "swapped back, gdb's walk-through is not doc/lesson.md's"
    ;;
  *)
    failed "no step $step"
    ;;
  esac
done
