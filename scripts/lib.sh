# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# What several gates do. CTest starts each gate in a folder of its own, its
# WORKING_DIRECTORY under the ci build, with the gate's name and that folder
# in the environment (scripts/CMakeLists.txt). A gate sources this first: its
# folder is emptied and kept in $work, and the gate then runs in the
# project's root, with its name in $gate for its messages.
set -euo pipefail

fail() {
  echo "$gate: $*" >&2
  exit 1
}

# Shows the log, then fails with the message.
faillog() {
  local log=$1
  shift
  cat "$log" >&2
  fail "$@"
}

gate=${LINKEDLISTDEMO_GATE:-$(basename "$0")}
work=${LINKEDLISTDEMO_GATE_FOLDER:-}
# Run by hand, a gate would empty whatever folder it was started in.
[[ -n $work && $PWD == "$work" ]] || fail "a gate runs under CTest: ctest --preset ci -R '^$gate\$'"
# A read-only folder of an earlier run must go too.
chmod -R u+w . 2>/dev/null || true
find . -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Fails unless FILE matches its line in the SHA256SUMS beside it, where
# there is one.
checksummed() {
  local sums
  sums=$(dirname "$1")/SHA256SUMS
  if [[ -f $sums ]]; then
    grep -F " $(basename "$1")" "$sums" | (cd "$(dirname "$1")" && sha256sum --quiet -c -) ||
      fail "$1 does not match its checksum in $sums"
  fi
}

# GoogleTest's repository and the commit that the tests fetch where none is
# installed, as cmake/googletest.cmake pins them.
googletesturl=$(sed -n "s/^set(linkedlistdemo_googletest_repository \([^ )]*\))$/\1/p" cmake/googletest.cmake)
googletestcommit=$(sed -n "s/^set(linkedlistdemo_googletest_commit \([0-9a-f]\{40\}\))$/\1/p" cmake/googletest.cmake)
[[ -n $googletesturl && -n $googletestcommit ]] || fail "cmake/googletest.cmake pins no GoogleTest"

# The absolute path of the git bundle of GoogleTest's repository that stands
# in for it, checked: LINKEDLISTDEMO_GOOGLETEST_BUNDLE if given, else
# googletest-1.17.0.bundle in ../shared/tools beside the project where it is
# there; empty where none is given or found, and the build then fetches from
# the repository itself, over the network.
googletestbundle() {
  local bundle=${LINKEDLISTDEMO_GOOGLETEST_BUNDLE:-}
  if [[ -z $bundle ]]; then
    bundle=$PWD/../shared/tools/googletest-1.17.0.bundle
    [[ -f $bundle ]] || return 0
  fi
  [[ -f $bundle ]] || fail "GoogleTest's bundle not found at $bundle (LINKEDLISTDEMO_GOOGLETEST_BUNDLE)"
  checksummed "$bundle"
  realpath "$bundle"
}

# What a failed fetch of GoogleTest's repository means where no bundle
# stands in for it.
nobundle="no bundle of GoogleTest's repository was given or found beside the project, so the build fetched $googletesturl itself: this needs a network"

# Writes to the git config file CONFIG that GoogleTest's repository is read
# from the bundle at BUNDLE, a path as the git that reads CONFIG sees it.
fetchfrombundle() {
  git config --file "$1" "url.$2.insteadOf" "$googletesturl"
}

# Fails unless the GoogleTest sources in FOLDER were fetched from its
# repository and checked out at the pinned commit. FOLDER may belong to
# another user.
fetchedpinned() {
  local sources=(git -c "safe.directory=$1" -C "$1")
  [[ $("${sources[@]}" rev-parse HEAD 2>/dev/null) == "$googletestcommit" ]] ||
    fail "GoogleTest in $1 was not checked out at $googletestcommit"
  [[ $("${sources[@]}" config --get remote.origin.url) == "$googletesturl" ]] ||
    fail "GoogleTest in $1 was not fetched from $googletesturl"
}

# Fails if the build output in LOG shows a warning of the compiler or of
# CMake; WHAT names the build.
nowarnings() {
  if grep -E 'warning:|CMake (Deprecation )?Warning' "$1" >&2; then
    fail "$2 warns"
  fi
}

# Copies the tracked files, as a fresh clone has them, into FOLDER.
copytracked() {
  mkdir -p "$1"
  git ls-files -z | xargs -0 cp --parents -t "$1"
}

# The value of the cache entry NAME in the build in FOLDER.
cached() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# Fails unless the build in FOLDER was configured by the CMake CMAKE.
configuredby() {
  [[ $(cached "$1" CMAKE_COMMAND) -ef $2 ]] || fail "$1 was configured by $(cached "$1" CMAKE_COMMAND), not by $2"
}

# Fails unless CTest's JUnit report REPORT holds at least one test, none of
# them skipped or disabled: CTest's own count, whatever its log says.
noneskipped() {
  local suite
  suite=$(tr -s '\n\t' '  ' <"$1" | grep -o '<testsuite [^>]*>') || fail "no CTest report at $1"
  [[ $suite == *' skipped="0"'* && $suite == *' disabled="0"'* && $suite != *' tests="0"'* ]] ||
    fail "tests were skipped or none ran: $suite"
}

# Fails unless CTest's JUnit report REPORT shows each TEST given run and
# passed.
ranandpassed() {
  local report=$1 test
  shift
  for test in "$@"; do
    grep -q "<testcase name=\"$test\" [^>]*status=\"run\"" "$report" || fail "$test did not run and pass"
  done
}

# The names of the tests of the build in FOLDER, or that "ctest -N" lists
# on standard input, sorted.
testnames() {
  if (($# > 0)); then ctest --test-dir "$1" -N; else cat; fi |
    sed -n -e 's/^ *Test *#[0-9]*: //' -e 's/  # GetParam.*//p' | sort
}

# Runs the tests of the build in FOLDER: none found, or any skipped, fails
# as a failing test does.
passes() {
  ctest --test-dir "$1" --output-on-failure --no-tests=error --output-junit junit.xml >"$1/ctest.log" 2>&1 ||
    faillog "$1/ctest.log" "tests failed in $1"
  noneskipped "$1/junit.xml"
}

# Runs the configure preset NAME afresh, with the -D ARGUMENTS given, then
# the build and test presets of each BUILD_AND_TEST name (default NAME) in
# turn, as a workflow preset would (only default and debug have a workflow:
# a workflow preset cannot be limited to a host). No test may be skipped.
# The output goes to $work/NAME.log, shown when a step fails.
runpreset() {
  local name=$1 log=$work/$1.log each
  local -a defines=() presets=()
  shift
  for each in "$@"; do
    if [[ $each == -D* ]]; then defines+=("$each"); else presets+=("$each"); fi
  done
  ((${#presets[@]} > 0)) || presets=("$name")
  cmake --preset "$name" --fresh "${defines[@]}" >"$log" 2>&1 || faillog "$log" "the $name configure preset failed"
  for each in "${presets[@]}"; do
    # The build presets choose their own parallel build, as a learner gets it.
    (env -u CMAKE_BUILD_PARALLEL_LEVEL cmake --build --preset "$each" &&
      ctest --preset "$each" --no-tests=error --output-junit "$work/$each.junit.xml") >>"$log" 2>&1 ||
      faillog "$log" "the $each build or test preset failed"
    noneskipped "$work/$each.junit.xml"
  done
}

# The symbol of put_line in PROGRAM, as NM (default nm) lists it.
putlineof() {
  local symbol
  symbol=$("${2:-nm}" "$1" | awk '$2 ~ /^[Tt]$/ && $3 ~ /put_line/ && !found++ { print $3 }')
  [[ -n $symbol ]] || fail "$1 has no put_line"
  echo "$symbol"
}

# Runs SOURCE's own compile command in the build in FOLDER again, with the
# ARGUMENTS given in place of its "-o OBJECT -c SOURCE".
compileagain() {
  cmake -D "build=$1" -D "source=$PWD/$2" -D "arguments=${*:3}" -P scripts/compileagain.cmake
}

# Fails unless the program in the build in FOLDER is hardened, read off
# what was built: checksec finds full RELRO, a stack canary, NX and PIE; and
# since a static program carries the C library's canary check whatever its
# own code does, the program's own code is read too: the C library
# fortifies at LEVEL and the C++ library checks (the macros of
# textstream.cpp's own compile command, run again with -dM -E), put_line
# checks a canary, a frame too big for one page is probed under the same
# command (stack-clash protection), and the object is marked for IBT and
# the shadow stack (CET).
hardened() {
  local build=$1 level=$2 report relro canary nx pie macros probe
  report=$(checksec --output=csv --file="$build/linkedlistdemo")
  IFS=, read -r relro canary nx pie _ <<<"$report"
  for found in "$relro:Full RELRO" "$canary:Canary found" "$nx:NX enabled" "$pie:PIE enabled"; do
    [[ ${found%%:*} == "${found#*:}" ]] || fail "$build/linkedlistdemo has '${found%%:*}', not '${found#*:}'"
  done
  macros=$(compileagain "$build" src/textstream.cpp -dM -E src/textstream.cpp)
  grep -qx "#define __USE_FORTIFY_LEVEL $level" <<<"$macros" ||
    fail "$build: the program's code is fortified at level $(sed -n 's/^#define __USE_FORTIFY_LEVEL //p' <<<"$macros"), not $level"
  grep -q "^#define _GLIBCXX_ASSERTIONS" <<<"$macros" || fail "$build: the program's code has no _GLIBCXX_ASSERTIONS"
  probe=$work/stackprobe-$(basename "$build")
  mkdir -p "$probe"
  echo 'void take(char*); void big() { char frame[1 << 16]; take(frame); }' >"$probe/probe.cpp"
  compileagain "$build" src/textstream.cpp -fno-lto -c "$probe/probe.cpp" -o "$probe/probe.o"
  objdump -d "$probe/probe.o" | grep -qE 'or[q]? +\$0x0,\(%rsp\)' ||
    fail "$build: a big frame is not probed: no stack-clash protection"
  readelf -n "$build/CMakeFiles/linkedlistdemo_core.dir/src/textstream.cpp.o" | grep -q 'x86 feature: IBT, SHSTK' ||
    fail "$build: textstream's object is not marked for IBT and SHSTK: no CET"
  objdump -d --no-show-raw-insn --disassemble="$(putlineof "$build/linkedlistdemo")" "$build/linkedlistdemo" |
    grep -q '__stack_chk_fail' || fail "the program's own put_line in $build has no stack canary check"
  echo "$build: $report; the program's own code has a canary in put_line, fortify $level," \
    "_GLIBCXX_ASSERTIONS, stack-clash probes and CET"
}

# The README's command N, as it is written there: 1 builds and runs the
# program, 2 builds and runs the tests.
readmecommand() {
  local command
  command=$(grep -E '^cmake -S \. -B build' README.md | sed -n "${1}p")
  [[ -n $command ]] || fail "README.md has no command $1"
  echo "$command"
}

# Runs the README's two commands as a user runs them from a fresh clone, in
# a copy of the tracked files at FOLDER, with whatever toolchain the
# environment names (PATH, CXX, CMAKE_PREFIX_PATH): the build-and-run
# command, whose program must write its 371 bytes, then the test command,
# with the further configure ARGUMENTS, if any, after its own. Both write to
# FOLDER/log, shown when one fails; no test may be skipped.
readmecommands() {
  local tree=$1 run test
  shift
  run=$(readmecommand 1)
  test=$(readmecommand 2)
  [[ $run == *" && build/linkedlistdemo" && $test == *"-DLINKEDLISTDEMO_TESTS=ON "* ]] ||
    fail "the README's commands are not the build-and-run and the test command"
  test=${test/-DLINKEDLISTDEMO_TESTS=ON/-DLINKEDLISTDEMO_TESTS=ON${*:+ $*}}
  copytracked "$tree"
  (
    cd "$tree"
    bash -c "set -e; $run >output" >log 2>&1 || faillog log "the README's build-and-run command failed"
    [[ $(wc -c <output) -eq 371 ]] || fail "the program wrote $(wc -c <output) bytes, not 371"
    bash -c "set -e; $test --no-tests=error --output-junit junit.xml" >>log 2>&1 ||
      faillog log "the README's test command failed"
    noneskipped build/junit.xml
  )
}
