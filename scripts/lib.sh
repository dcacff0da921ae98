# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# What several gates do. A gate sources this first; it then runs in the
# project's root, with the gate's name in $gate for its messages.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
gate=${gate:-$(basename "$0")}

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

# A fresh folder of the gate's own: every gate builds under build/gates.
gatefolder() {
  local folder=$PWD/build/gates/${1:-$gate}
  rm -rf --one-file-system "$folder"
  mkdir -p "$folder"
  echo "$folder"
}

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

# GoogleTest as the tests fetch it where none is installed.
googletesturl=https://github.com/google/googletest.git
googletestcommit=52eb8108c5bdec04579160ae17225d66034bd723

# The absolute path of the git bundle of GoogleTest's repository that stands
# in for it, checked: BUNDLE if given, else LINKEDLISTDEMO_GOOGLETEST_BUNDLE,
# else googletest-1.17.0.bundle in ../shared/tools beside the project where
# it is there; empty where none is given or found, and the build then
# fetches from the repository itself, over the network.
googletestbundle() {
  local bundle=${1:-${LINKEDLISTDEMO_GOOGLETEST_BUNDLE:-}}
  if [[ -z $bundle ]]; then
    bundle=$PWD/../shared/tools/googletest-1.17.0.bundle
    [[ -f $bundle ]] || return 0
  fi
  [[ -f $bundle ]] ||
    fail "GoogleTest's bundle not found at $bundle: give it as an argument or in LINKEDLISTDEMO_GOOGLETEST_BUNDLE"
  checksummed "$bundle"
  realpath "$bundle"
}

# What a failed fetch of GoogleTest's repository means where no bundle
# stands in for it.
nobundle="no bundle of GoogleTest's repository was given or found beside the project, so the build fetched $googletesturl itself: this needs a network"

# The archives that the oldest-toolchain gate takes, as "FILE URL SHA-256":
# the upstream releases, with their published checksums.
upstreamarchives=(
  "cmake-3.22.1-linux-x86_64.tar.gz https://github.com/Kitware/CMake/releases/download/v3.22.1/cmake-3.22.1-linux-x86_64.tar.gz 73565c72355c6652e9db149249af36bcab44d9d478c5546fd926e69ad6b43640"
  "release-1.11.0.tar.gz https://github.com/google/googletest/archive/refs/tags/release-1.11.0.tar.gz b4870bf121ff7795ba20d20bcdd8627b8e088f2d1dab299a031c1034eddc93d5"
)

# The absolute path of an archive, checked: GIVEN if not empty; else the
# stand-in STANDIN in ../shared/tools, checked against the SHA256SUMS beside
# it; else the upstream release UPSTREAM (a file of upstreamarchives) in
# build/downloads, checked against its published checksum. Where none is
# there, fails with the URL, the checksum and the command that fetches it.
archive() {
  local given=$1 standin=$2 upstream=$3 entry file url sum
  for entry in "${upstreamarchives[@]}"; do
    read -r file url sum <<<"$entry"
    [[ $file == "$upstream" ]] && break
  done
  [[ $file == "$upstream" ]] || fail "no upstream archive $upstream is known"
  if [[ -z $given && -f ../shared/tools/$standin ]]; then
    given=../shared/tools/$standin
  elif [[ -z $given ]]; then
    given=build/downloads/$upstream
    [[ -f $given ]] || fail "$upstream not found: fetch it from $url, whose SHA-256 is $sum:"$'\n'"  mkdir -p build/downloads && curl -fL -o $given $url && echo '$sum  $given' | sha256sum -c"
  fi
  [[ -f $given ]] || fail "$given not found"
  if [[ $(basename "$given") == "$upstream" ]]; then
    echo "$sum  $given" | sha256sum --quiet -c - || fail "$given does not have its published SHA-256, $sum"
  else
    checksummed "$given"
  fi
  realpath "$given"
}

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

# The native build in FOLDER with the tests, as the README's test command
# makes it, made where it has no tests yet.
nativebuild() {
  if [[ ! -f $1/tests/CTestTestfile.cmake ]]; then
    cmake -S . -B "$1" -DLINKEDLISTDEMO_TESTS=ON >/dev/null && cmake --build "$1" --parallel >/dev/null
  fi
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

# The version that the build read from the release notes.
versionof() {
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
  [[ -n $version ]] || fail "$1 has no version in its cache"
  echo "$version"
}

# Fails unless the build in FOLDER was configured by the CMake CMAKE.
configuredby() {
  local used
  used=$(sed -n 's/^CMAKE_COMMAND:INTERNAL=//p' "$1/CMakeCache.txt")
  [[ $used -ef $2 ]] || fail "$1 was configured by ${used:-no CMake}, not by $2"
}

# Fails if CTest's output in LOG shows a skipped test.
noneskipped() {
  if grep -E '\*\*\*Skipped|Not Run|\[  SKIPPED \]' "$1" >&2; then
    fail "tests were skipped: $1"
  fi
}

# The names of the tests that "ctest -N" lists on standard input, sorted.
testnames() {
  grep -E '^ +Test +#' | sed -e 's/^[^:]*: //' -e 's/  # GetParam.*//' | sort
}

# Runs the tests of the build in FOLDER: none found, or any skipped, fails
# as a failing test does. The summary line goes to standard output.
passes() {
  local log=$1/ctest.log
  ctest --test-dir "$1" --output-on-failure --no-tests=error >"$log" 2>&1 || faillog "$log" "tests failed in $1"
  noneskipped "$log"
  grep "tests passed" "$log"
}

# Runs the configure preset NAME, with the -D ARGUMENTS given, then the
# build and test presets of each BUILD_AND_TEST name (default NAME) in turn,
# from a fresh build/NAME, as a workflow preset would (only default and
# debug have a workflow: a workflow preset cannot be limited to a host). The
# output goes to LOG, shown when a step fails.
runpreset() {
  local name=$1 log=$2 each
  local -a defines=() presets=()
  shift 2
  for each in "$@"; do
    if [[ $each == -D* ]]; then defines+=("$each"); else presets+=("$each"); fi
  done
  ((${#presets[@]} > 0)) || presets=("$name")
  rm -rf --one-file-system "build/$name"
  cmake --preset "$name" "${defines[@]}" >"$log" 2>&1 || faillog "$log" "the $name configure preset failed"
  for each in "${presets[@]}"; do
    # The build presets choose their own parallel build, as a learner gets it.
    (env -u CMAKE_BUILD_PARALLEL_LEVEL cmake --build --preset "$each" && ctest --preset "$each") >>"$log" 2>&1 ||
      faillog "$log" "the $each build or test preset failed"
  done
}

# The symbol of put_line in PROGRAM, as NM (default nm) lists it.
putlineof() {
  local symbol
  symbol=$("${2:-nm}" "$1" | awk '$2 ~ /^[Tt]$/ && $3 ~ /put_line/ && !found++ { print $3 }')
  [[ -n $symbol ]] || fail "$1 has no put_line"
  echo "$symbol"
}

# Fails unless put_line in PROGRAM checks a stack canary.
canaryinputline() {
  objdump -d --no-show-raw-insn --disassemble="$(putlineof "$1")" "$1" | grep -q '__stack_chk_fail' ||
    fail "the program's own put_line in $1 has no stack canary check"
}

# The compile command of SOURCE in the build in FOLDER, as the build runs it.
compilecommand() {
  local command
  command=$(awk -v file="$(realpath "$2")" '
    /"command":/ {
      # The JSON string, decoded: \\ is a backslash, \" a quote.
      sub(/^ *"command": "/, ""); sub(/",? *$/, "")
      gsub(/\\\\/, "\001"); gsub(/\\"/, "\""); gsub(/\001/, "\\"); command = $0 }
    /"file":/ && index($0, "\"" file "\"") { print command; exit }' "$1/compile_commands.json")
  [[ -n $command ]] || fail "$1 has no compile command for $2"
  echo "$command"
}

# The macros that SOURCE's own compile command in the build in FOLDER
# defines: the command run again with -dM -E.
macrosof() {
  local command
  command=$(compilecommand "$1" "$2")
  # The command ends in "-o OBJECT -c SOURCE".
  eval "${command% -o *} -dM -E $2"
}

# Fails unless the program's own code in the build in FOLDER, as its compile
# command makes it, is hardened: the C library fortifies at LEVEL, the C++
# library checks (_GLIBCXX_ASSERTIONS), a frame too big for one page is
# probed (stack-clash protection), and on x86-64 the object is marked for
# IBT and the shadow stack (CET). The compile command is run again on the
# same source with -dM -E for the macros, and on a probe source for the
# stack probes.
ownhardening() {
  local build=$1 level=$2 command macros probe
  macros=$(macrosof "$build" src/textstream.cpp)
  command=$(compilecommand "$build" src/textstream.cpp)
  grep -qx "#define __USE_FORTIFY_LEVEL $level" <<<"$macros" ||
    fail "$build: the program's code is fortified at level $(sed -n 's/^#define __USE_FORTIFY_LEVEL //p' <<<"$macros"), not $level"
  grep -q "^#define _GLIBCXX_ASSERTIONS" <<<"$macros" || fail "$build: the program's code has no _GLIBCXX_ASSERTIONS"
  probe=$build/CMakeFiles/stackprobe
  mkdir -p "$probe"
  echo 'void take(char*); void big() { char frame[1 << 16]; take(frame); }' >"$probe/probe.cpp"
  eval "${command% -o *} -fno-lto -c $probe/probe.cpp -o $probe/probe.o"
  objdump -d "$probe/probe.o" | grep -qE 'or[q]? +\$0x0,\(%rsp\)' ||
    fail "$build: a big frame is not probed: no stack-clash protection"
  readelf -n "$build/CMakeFiles/linkedlistdemo_core.dir/src/textstream.cpp.o" | grep -q 'x86 feature: IBT, SHSTK' ||
    fail "$build: textstream's object is not marked for IBT and SHSTK: no CET"
  canaryinputline "$build/linkedlistdemo"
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
    bash -c "set -e; $test --no-tests=error" >>log 2>&1 || faillog log "the README's test command failed"
    noneskipped log
    grep "tests passed" log
  )
}
