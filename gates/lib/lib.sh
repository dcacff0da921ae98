# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# What several gates do. CTest starts each gate in a folder of its own, its
# WORKING_DIRECTORY under the ci build, with the gate's name and that folder
# in the environment (gates/CMakeLists.txt). A gate sources this first: its
# folder is emptied and kept in $work, the project's tracked files, as they
# stand in its work tree, are copied to $work/tree, and the gate then runs
# there, with its name in $gate for its messages. A gate builds only in its
# copy, or elsewhere in $work: a contributor's own build folders, and any
# file that git does not track, are neither read nor written.
# shellcheck shell=bash
set -euo pipefail

fail() {
  echo "$gate: $*" >&2
  # Said in a command substitution or a pipeline's subshell, it stops the
  # gate itself, at this first message, not the subshell alone.
  if [[ $BASHPID != "$$" ]]; then
    kill -s TERM "$$" 2>/dev/null || true
  fi
  exit 1
}

# Shows the log, then fails with the message.
faillog() {
  local log=$1
  shift
  cat "$log" >&2
  fail "$@"
}

# The sanitizers' options are the presets' and the tests' own: none that the
# shell which started CTest exports reaches a gate, to hide one of theirs.
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

gate=${LINKEDLISTDEMO_GATE:-$(basename "$0")}
work=${LINKEDLISTDEMO_GATE_FOLDER:-}
# Run by hand, a gate would empty whatever folder it was started in.
[[ -n $work && $PWD == "$work" ]] || fail "a gate runs under CTest: ctest --preset ci -R '^$gate\$'"
# A read-only folder of an earlier run must go too.
chmod -R u+w . 2>/dev/null || true
find . -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +

# The project's work tree, which the gate only reads from, and the ci build
# that runs the gates.
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ci=${work%/gates/*}
# The README's native build, which the native gate makes once for the gates
# that compare with it.
# shellcheck disable=SC2034 # for the gates that source this
native=$ci/gates/native/tree/build
# What fetched tools are kept in, for the next run.
# shellcheck disable=SC2034 # for the gates that source this
downloads=$ci/downloads

# Copies the tracked files, as they stand in the work tree, into FOLDER.
copytracked() {
  mkdir -p "$1"
  local into
  into=$(cd "$1" && pwd)
  git -C "$project" ls-files -z | (cd "$project" && xargs -0 cp --parents -t "$into")
}

copytracked "$work/tree"
cd "$work/tree"
# The bytes of a complete run, as the golden file has them after its first
# line, the write sizes; the README says as many: "(371 bytes: ...".
golden=tests/support/completerun.golden
# shellcheck disable=SC2034 # for the gates that source this
complete=$(tail -n +2 "$golden" | wc -c)
readmebytes=$(sed -n 's/.*(\([0-9]*\) bytes: .*/\1/p' README.md | head -n 1)
[[ $readmebytes == "$complete" ]] || fail "README.md says a complete run writes ${readmebytes:-no number of} bytes, and $golden holds $complete"
# A repository of the copy's own, so that git lists and searches exactly the
# tracked files here too.
git init --quiet
git add --all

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

# Where the tools that no registry here has may be, one a line:
# ../shared/tools beside the project, then beside the repository it was
# cloned from, and so on up a clone of a clone, five deep at most.
sharedplaces() {
  local repository=$project origin each
  for each in 1 2 3 4 5; do
    echo "$repository/../shared/tools"
    origin=$(git -C "$repository" config --get remote.origin.url 2>/dev/null) || return 0
    [[ -d $origin && $each -lt 5 ]] || return 0
    repository=$(cd "$origin" && pwd)
  done
}

# The first of those places that holds FILE, as FOLDER/FILE; empty where
# none does.
sharedtool() {
  local place
  while read -r place; do
    if [[ -f $place/$1 ]]; then
      echo "$place/$1"
      return 0
    fi
  done < <(sharedplaces)
}

# The line "// KEY: ..." of a fixture's header (a wrong answer, a trick),
# which may go on over the comment lines after it, up to the next key
# (test, says, then or verdict).
headerline() {
  awk -v key="$1" '$0 ~ "^// " key ": " { sub("^// " key ": ", ""); text = $0; on = 1; next }
    on && /^\/\/ (test|says|then|verdict): / { on = 0 } on && /^\/\/ ./ { sub(/^\/\/ /, ""); text = text " " $0; next }
    { on = 0 } END { print text }' "$2"
}

# Fails, saying WHERE, unless LOG, what the exercises page's first command
# printed on the stubs, is what the page quotes after it: the lab's first
# red, wherever the learner's path ran.
labquote() {
  local said
  said=$(cmake -D document=doc/exercises.md -D "marker=-L mine" -D "output=$1" -P tests/transcript.cmake 2>&1) ||
    fail "the lab $2: $said"$'\n'"$(approvedfile doc/exercises.md "-L mine" "$1")"
}

# Where the transcript after MARKER in DOCUMENT no longer holds: what OUTPUT
# printed, written with the page's own words for what varies, as the
# lesson's approve step writes it, to quote from; and a line naming it.
approvedfile() {
  local file=$work/approved.${2//[^a-z]/}.txt
  cmake -D "document=$1" -D "marker=$2" -D "output=$3" -D "approve=$file" -P tests/transcript.cmake >/dev/null 2>&1 || true
  if [[ -f $file ]]; then
    echo "what was printed, in the page's words, to quote from in $1: $file"
  fi
}

# A shell line, for sh as for bash, that puts each exercise's answer in
# place of its stub, as a learner who has done them all has it.
# shellcheck disable=SC2016,SC2034 # expanded where it runs, in the gates that source this
answersinplace='for each in exercises/*/answer.cpp; do cp "$each" "${each%/answer.cpp}/$(basename "${each%/answer.cpp}").cpp"; done'

# Shell lines, for sh as for bash, that make $HOME/nodebugger: a PATH of
# every program of /usr/bin but gdb's and lldb's, for the pre-lab check
# without a debugger, in whatever shell the learner's path runs; and the
# words with which that check then names the line that installs one.
# shellcheck disable=SC2016,SC2034 # expanded where it runs, in the gates that source this
nodebugger='mkdir -p "$HOME/nodebugger" && for each in /usr/bin/*; do
  case ${each##*/} in gdb | gdb-* | lldb | lldb-*) ;; *) ln -sf "$each" "$HOME/nodebugger/" ;; esac
done'
# shellcheck disable=SC2034 # for the gates that source this
notready='a debugger: NOT READY.* sudo apt-get install -y gdb\.'

# Where the shared tools were looked for, for a message.
sharedtried() {
  echo "looked for in $(sharedplaces | xargs | sed 's/ /, /g')"
}

# The absolute path of the git bundle of GoogleTest's repository that stands
# in for it, checked: LINKEDLISTDEMO_GOOGLETEST_BUNDLE if given, else
# googletest-1.17.0.bundle among the shared tools (sharedplaces); empty
# where none is given or found, and the build then fetches from the
# repository itself, over the network.
googletestbundle() {
  local bundle=${LINKEDLISTDEMO_GOOGLETEST_BUNDLE:-}
  if [[ -z $bundle ]]; then
    bundle=$(sharedtool googletest-1.17.0.bundle)
    [[ -n $bundle ]] || return 0
  fi
  [[ -f $bundle ]] || fail "GoogleTest's bundle not found at $bundle (LINKEDLISTDEMO_GOOGLETEST_BUNDLE)"
  checksummed "$bundle"
  realpath "$bundle"
}

# What a failed fetch of GoogleTest's repository means where no bundle
# stands in for it.
nobundle() {
  echo "no bundle of GoogleTest's repository was given (LINKEDLISTDEMO_GOOGLETEST_BUNDLE) or found ($(sharedtried)), so the build fetched $googletesturl itself: this needs a network"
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

# Fails if the build output in LOG shows a warning of the compiler or of
# CMake; WHAT names the build.
nowarnings() {
  # A log that is not there has no warning to find, and proves nothing.
  [[ -f $1 ]] || fail "$2: no build log at $1 to look for warnings in"
  if grep -E 'warning:|CMake (Deprecation )?Warning' "$1" >&2; then
    fail "$2 warns"
  fi
}

# Fails unless the build in FOLDER compiled WHAT (a path under this copy)
# by its own includes: its compile commands use no precompiled header.
nopch() {
  local commands
  [[ -f $1/compile_commands.json ]] || fail "$1 has no compile_commands.json: its preset must set CMAKE_EXPORT_COMPILE_COMMANDS"
  commands=$(python3 gates/lib/compilecommands.py "$1/compile_commands.json" "$PWD/$2")
  [[ -n $commands ]] || fail "$1 has no compile command of $2"
  if grep -F 'cmake_pch' <<<"$commands" >&2; then
    fail "$1 compiles $2 with a precompiled header, not by its own includes"
  fi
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
    sed -n -e 's/^ *Test *#[0-9]*: //p' | sort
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
    # On every processor, as the pages' builds run.
    (cmake --build --preset "$each" --parallel "$(nproc)" &&
      ctest --preset "$each" --no-tests=error --output-junit "$work/$each.junit.xml") >>"$log" 2>&1 ||
      faillog "$log" "the $each build or test preset failed"
    noneskipped "$work/$each.junit.xml"
  done
}

# Runs SOURCE's own compile command in the build in FOLDER again, with the
# ARGUMENTS given in place of its "-o OBJECT -c SOURCE".
compileagain() {
  cmake -D "build=$1" -D "source=$PWD/$2" -D "arguments=${*:3}" -P gates/lib/compileagain.cmake
}

# Every command that README.md and the pages under doc/ show, in a block or
# inline, is run by a gate, whose header names it on a line of its own,
#   # command KEY: PATTERN
# with a pattern that finds its text in the pages; the text itself lives
# in the pages alone. A command is a line of a fenced block whose first
# line starts with one of the programs below, or an inline code span of two
# words or more that starts with one. gates/lint/commands holds the two lists
# equal, each command matched by exactly one gate's line.
commandprograms='cmake|ctest|gdb|lldb|lldb-16|apt-get|sudo|man|export|git|tar|prlimit|linkedlistdemo|build/[a-z/_]+'
# The gates' lines, a row each: KEY, the gate's script and the line the key
# stands on (ROOM/SCRIPT:LINE), and the PATTERN (gates/lib/headers.py).
commandtable=$(python3 gates/lib/headers.py commands gates | sort) || fail "the gates' headers cannot be read"

# Every command that the pages show, a line each, in the pages' order:
# FILE:LINE, block or inline, and the command, with a tab after each. A command may
# start with the environment it sets (NAME=VALUE ...), and a block's line
# that ends in a backslash goes on on the next. The pages do not change
# while a gate runs: they are read once.
documentedcommands() {
  if [[ ! -f $work/documented ]]; then
    python3 "$work/tree/gates/lib/pagecommands.py" "$commandprograms" README.md doc/*.md >"$work/documented"
  fi
  cat "$work/documented"
}

# The pattern of the command KEY.
commandpattern() {
  local pattern
  pattern=$(awk -v key="$1" '$1 == key { sub(/^[^ ]+ +[^ ]+ +/, ""); print }' <<<"$commandtable")
  [[ -n $pattern ]] || fail "no gate names the command $1 on a line # command $1: PATTERN"
  echo "$pattern"
}

# Where the gates name the command KEY: ROOM/SCRIPT:LINE under gates/.
commandplace() {
  awk -v key="$1" '$1 == key { print $2 }' <<<"$commandtable"
}

# The command KEY, as the pages show it: the one text that its pattern finds
# there, wherever it stands.
doccommand() {
  local found
  found=$(documentedcommands | cut -f 3- | grep -E -- "$(commandpattern "$1")" | sort -u || true)
  [[ -n $found ]] || fail "no page shows the command $1 that gates/$(commandplace "$1") names: $(commandpattern "$1")"
  [[ $(wc -l <<<"$found") == 1 ]] || fail "the pages show more than one command $1:"$'\n'"$found"
  echo "$found"
}

# Checks the transcript that DOCUMENT shows after the command KEY, run from
# here as tests/transcript.cmake runs it, with the further -D SETTINGS.
transcriptof() {
  local document=$1 key=$2 marker
  shift 2
  marker=$(doccommand "$key" | head -n 1 | sed 's/[][\.*^$+?(){}|]/\\&/g')
  cmake -D "document=$document" -D "marker=^$marker" "${@/#/-D}" -P tests/transcript.cmake
}

# The lines of doc/install.md's install block KEY (install, for everyone, or
# homeinstall, for yourself), in their order.
installblock() {
  local lines
  lines=$(documentedcommands | awk -F '\t' '$1 ~ /^doc\/install\.md:/ && $2 == "block" { print $3 }' |
    grep -E -- "$(commandpattern "$1")" || true)
  [[ -n $lines ]] || fail "doc/install.md has no install block $1"
  echo "$lines"
}

# Runs COMMAND... in a terminal of its own, as a learner types into it: each
# line of standard input after a prompt that PROMPT matches
# (gates/lib/typed.py).
typed() {
  python3 "$work/tree/gates/lib/typed.py" "$@"
}

# The drawings in the text on standard input, in their order
# (gates/lib/drawings.py).
drawings() {
  python3 "$work/tree/gates/lib/drawings.py"
}

# The README's pictures of the insertion, as drawings prints them.
readmepictures() {
  sed -n '/^before: /,/^```/p' doc/lesson.md | drawings
}

# The lldb-dap.executable-path that doc/lesson.md tells a learner on Debian
# VERSION (12 or 13) to set: the adapter that the editor then starts.
adapterpath() {
  local both
  both=$(tr -s '\n' ' ' <doc/lesson.md |
    sed -n 's/.*`lldb-dap\.executable-path` to `\([^`]*\)` on Debian 12, or to `\([^`]*\)` on Debian 13.*/\1 \2/p')
  [[ -n $both ]] || fail "doc/lesson.md does not say what lldb-dap.executable-path to set on Debian 12 and 13"
  case $1 in
  12) echo "${both%% *}" ;;
  13) echo "${both##* }" ;;
  esac
}

# Drives the ADAPTER command (lldb-dap, or lldb-vscode) as VS Code's LLVM
# extension does, over the Debug Adapter Protocol, with .vscode/launch.json's
# lesson configuration, "linkedlistdemo in lldb", its ${workspaceFolder}
# being WORKSPACE, the project's folder as the adapter sees it
# (gates/lib/vscodelldb.py): stopped in insertafter, a is the chain 1 → 3,
# opening onto its cell's value and next, and `draw a c in the repl draws
# the pictures in the file PICTURES (readmepictures) step by step; the
# program's output reaches the editor as output events.
vscodelldb() {
  python3 "$work/tree/gates/lib/vscodelldb.py" "$1" "linkedlistdemo in lldb" --workspace "$3" --break insertafter \
    --chain "a=1 → 3" --opens 1,3 --draw "a c" --pictures "$2" --output "The program ended successfully."
}

# The sed script that swaps the two assignments of insertafter, as the
# README's "Breaking it yourself" asks.
# shellcheck disable=SC2034 # for the gates that source this
swapinsertafter='/^    c->next = a->next;$/{N;s/^\(    c->next = a->next;\)\n\(    a->next = c;\)$/\2\n\1/}'

# The learner's path, written once (gates/lib/learnerpath.sh): runs its
# STEPs in the learner's clone at $clone, through the function that $enter
# names (here, by default), which runs "sh gates/lib/learnerpath.sh
# STEP..." in that clone where the learner is, as the learner: in a chroot,
# in a container, here.
# First it writes there, in learnerpath.env, the pages' commands that the
# steps run, and after them it checks here what they left: the program's
# bytes are the golden output's, no test was skipped and nothing warned;
# the lab's first red is what the exercises page quotes; in the C locale,
# gdb draws the README's step 1 in plain characters. WHERE names the place
# in a message. $learnerlldb is the lldb that prints doc/debugging.md's
# transcript (lldb-16 on Debian 12, lldb on 13).
# The pages' commands that the learner's path runs, by their keys, each
# NAME:KEY where the path calls it otherwise; a NAME that ends in marker is
# the command as a pattern that finds it in its page, for its transcript.
learnerkeys='run test mine:exercisesmine answers:exercisesanswers ready debug insertiongdb gdbmarker:insertiongdb
  lldbmarker:insertionlldb insertion insertionmarker:insertion swappedmarker:swappedgdb rebuild pipe both'
learnerpath() {
  local where=$1 name value last step
  shift
  [[ -d ${clone:-} ]] || fail "the learner's path $where has no clone at ${clone:-}"
  {
    for name in $learnerkeys; do
      value=$(doccommand "${name#*:}")
      if [[ $name == test ]]; then
        [[ $value == *"-DLINKEDLISTDEMO_TESTS=ON "* ]] || fail "the README's test command does not ask for the tests"
        value=${value/-DLINKEDLISTDEMO_TESTS=ON/-DLINKEDLISTDEMO_TESTS=ON${learnertestargs:+ $learnertestargs}}
      fi
      [[ $name != *marker:* ]] || value=^$(head -n 1 <<<"$value" | sed 's/[][\.*^$+?(){}|]/\\&/g')
      shassign "${name%%:*}" "$value"
    done
    shassign nodebugger "$nodebugger"
    shassign notready "$notready"
    shassign swap "$swapinsertafter"
    shassign lldb "${learnerlldb:-lldb-16}"
    shassign notinframe "$notinframe"
    shassign pipestatus "$(afterpipe 'status [0-9]+')"
    shassign pipereport "$(afterpipe 'raised [A-Z_]+ : [^`]*')"
  } >"$clone/learnerpath.env"
  if ! "${enter:-here}" "$@"; then
    local logs=()
    for step in "$@"; do
      logs+=("$clone/$step.log")
      [[ $step != ready ]] || logs+=("$clone/notready.log")
    done
    last=$(ls -t "${logs[@]}" 2>/dev/null | head -n 1 || true)
    [[ -n $last ]] || fail "$where, the learner's path did not start: gates/lib/learnerpath.sh $*"
    faillog "$last" "$where, $(tail -n 1 "$last")"
  fi
  for step in "$@"; do
    case $step in
    readme)
      cmp "$clone/output" <(tail -n +2 "$golden") || fail "$where, the program wrote other bytes than $golden holds"
      noneskipped "$clone/build/junit.xml"
      nowarnings "$clone/readme.log" "the README's two commands $where"
      ;;
    red) labquote "$clone/red.log" "$where" ;;
    answers) noneskipped "$clone/build/exercises/answers.xml" ;;
    walkthrough)
      [[ $(drawings <"$clone/plain.out" | awk -v RS= 'NR == 2') == "$(sed -n '/^a ==> /,/^```/p' doc/lesson.md | sed '$d')" ]] ||
        faillog "$clone/plain.out" "$where, gdb in the C locale does not draw step 1 as doc/lesson.md shows it"
      ;;
    esac
  done
}

# NAME='VALUE', a line that any POSIX shell reads back as VALUE.
shassign() {
  printf "%s='%s'\n" "$1" "${2//\'/\'\\\'\'}"
}

# The learner's path on this machine, with the toolchain that the
# environment names (PATH, CXX, CMAKE_PREFIX_PATH).
here() {
  (cd "$clone" && sh gates/lib/learnerpath.sh "$@")
}

# What draw of a name that the frame lacks says.
# shellcheck disable=SC2034 # for the gates that source this
notinframe="draw: head is not in this frame, insertafter's; script has it, 1 frame up: type up, then draw head"

# The code span of the first form that doc/lesson.md shows after the pipe
# command, FORM an ERE of its text: the status the pipe prints, and the
# program's report.
afterpipe() {
  local found
  found=$(awk -v form="$1" 'on && match($0, "`" form "`") { print substr($0, RSTART + 1, RLENGTH - 2); exit }
    index($0, "head -c 400; printf") { on = 1 }' doc/lesson.md)
  [[ -n $found ]] || fail "doc/lesson.md shows no $1 after the pipe command"
  echo "$found"
}

# Runs the README's two commands as a user runs them from a fresh clone, in
# a copy of the tracked files at FOLDER, with whatever toolchain the
# environment names, the test command with the further configure
# ARGUMENTS, if any, after its own: the learner's path's readme step, here.
readmecommands() {
  copytracked "$1"
  clone=$1 learnertestargs=${*:2} learnerpath "in $1" readme
}
