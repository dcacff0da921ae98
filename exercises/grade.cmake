# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Grades a folder of submissions, one folder a student, each a copy of the
# project or of its exercises/:
#
#   cmake -D submissions=FOLDER -D grades=FILE.csv [-D seed=N] [-D jobs=N]
#         [-D warnings=fail|pass] -P exercises/grade.cmake
#
# It builds the exercises' test programs once, in a tree of its own,
# FILE.build beside FILE.csv, from this copy of the project (the
# teacher's), without its answers. From each submission it takes the
# learner's files alone, exercises/NAME/NAME.cpp for each exercise here
# (or exercises/NAME.cpp, where the lab of release 1.2 had it), never a
# test, a header, a CMake file or an answer of the student's; each is
# judged (tests/learnerfile.cmake) and built on its own, in the student's
# own folder under FILE.build (tests/learnercode.cmake). The test programs
# link none of it: they run each call of the learner's code in a fenced
# process of its own (tests/judge.hpp), which can write no file, open no
# socket, start no process and signal none, read nothing but the system's
# files and its own code, and is stopped past its processor time, its
# memory or its output. Grading needs that fence, Linux's Landlock and
# seccomp: where the machine cannot set it up, nothing is graded.
#
# Each exercise is also tried on chains made for the grading from a seed,
# which a student has not seen: the seed is printed, and -D seed=N grades
# again with the same chains. -D jobs=N runs N builds or test programs at
# once (default: the processors that this process may use). -D
# warnings=pass lets a file that the compiler warns of pass if its tests
# do; by default a warning fails its exercise, as in the lab.
#
# FILE.csv has a row for each student (the folder's name): for each
# exercise, in the lab's order, pass, or one word for why not (missing,
# refused, build, warnings, fail), and the score, the passes. Beside it,
# for each student, STUDENT.md says for each exercise its verdict and the
# first message that explains it, and STUDENT.xml is the JUnit report, a
# testcase for each test, each failure with its message. They are written
# once every student's builds and tests have ended.
cmake_minimum_required(VERSION 3.22)
if(NOT DEFINED submissions OR NOT DEFINED grades)
  message(FATAL_ERROR "usage: cmake -D submissions=FOLDER -D grades=FILE.csv [-D seed=N] [-D jobs=N] "
    "[-D warnings=fail|pass] -P exercises/grade.cmake")
endif()
get_filename_component(submissions "${submissions}" ABSOLUTE)
get_filename_component(grades "${grades}" ABSOLUTE)
if(NOT IS_DIRECTORY "${submissions}")
  message(FATAL_ERROR "${submissions} is not a folder of submissions")
endif()
if(NOT DEFINED warnings)
  set(warnings fail)
endif()
if(NOT warnings MATCHES "^(fail|pass)$")
  message(FATAL_ERROR "warnings=${warnings}: give warnings=fail or warnings=pass")
endif()
if(NOT DEFINED seed)
  string(TIMESTAMP seed "%s")
  math(EXPR seed "${seed} % 1000000")
endif()
if(NOT seed MATCHES "^[0-9]+$")
  message(FATAL_ERROR "seed=${seed}: give a number")
endif()
if(NOT DEFINED jobs)
  # The processors that this process may use, not all the machine's: nproc
  # keeps to them, under taskset or a container's share.
  execute_process(COMMAND nproc RESULT_VARIABLE failed OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT jobs MATCHES "^[1-9][0-9]*$")
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
endif()
if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
  message(FATAL_ERROR "Grading runs the learners' code fenced, which needs Linux; this is ${CMAKE_HOST_SYSTEM_NAME}")
endif()
get_filename_component(out "${grades}" DIRECTORY)
get_filename_component(stem "${grades}" NAME_WLE)
set(work ${out}/${stem}.build)
set(source ${work}/source)
set(build ${work}/build)
set(runs ${work}/runs)
get_filename_component(teacher "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The teacher's project, as much as the exercises' build reads, without the
# answers. Copying keeps the files' times, so that a grading run again
# rebuilds only what changed.
file(MAKE_DIRECTORY ${source})
file(COPY ${teacher}/CMakeLists.txt ${teacher}/NEWS.md ${teacher}/cmake ${teacher}/src ${teacher}/doc
  DESTINATION ${source})
file(COPY ${teacher}/exercises DESTINATION ${source} PATTERN answer.cpp EXCLUDE PATTERN wrong EXCLUDE
  PATTERN tricks EXCLUDE PATTERN refused EXCLUDE PATTERN other EXCLUDE)
file(STRINGS ${teacher}/exercises/laborder.txt stubs REGEX "^[^#]")
if(NOT stubs)
  message(FATAL_ERROR "${teacher}/exercises holds no exercise")
endif()

# The test programs, built once for every student: they hold none of the
# learners' code.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_BUILD_TYPE=Debug
    -DLINKEDLISTDEMO_EXERCISES=ON -DLINKEDLISTDEMO_TESTS=OFF
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the grading tree does not configure:\n${log}")
endif()
set(programs "")
foreach(exercise IN LISTS stubs)
  list(APPEND programs --target ${exercise}_mine)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${programs} --parallel ${jobs}
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the exercises' test programs do not build:\n${log}")
endif()

# The exercises in the lab's order: that of the learner's tests, which are
# labelled with their exercise.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -L mine -N --show-only=json-v1
  RESULT_VARIABLE failed OUTPUT_VARIABLE listing)
if(failed)
  message(FATAL_ERROR "ctest cannot list the grading tree's tests")
endif()
string(JSON count LENGTH "${listing}" tests)
set(exercises "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${listing}" tests ${index} name)
  if(name MATCHES "^mine/([a-z]+)\\.cpp$" AND NOT CMAKE_MATCH_1 IN_LIST exercises)
    list(APPEND exercises ${CMAKE_MATCH_1})
  endif()
endforeach()
# Each exercise's tests, as its program lists them: the lab's, and those
# on the chains made for the grading.
foreach(exercise IN LISTS exercises)
  set(program ${build}/exercises/${exercise}_mine)
  execute_process(COMMAND ${program} --gtest_list_tests RESULT_VARIABLE failed OUTPUT_VARIABLE listed)
  if(failed)
    message(FATAL_ERROR "${program} cannot list its tests")
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  set(tests_${exercise} "")
  foreach(line IN LISTS listed)
    if(line MATCHES "^([A-Za-z0-9_]+)\\.$")
      set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([A-Za-z0-9_]+)$")
      list(APPEND tests_${exercise} ${suite}.${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT tests_${exercise})
    message(FATAL_ERROR "${program} has no test")
  endif()
endforeach()

# Whether this machine can fence a learner's code: the first exercise's
# program, on its stub, with the fence that grading needs. It ends with
# status 3 where the fence cannot be set up.
list(GET exercises 0 first)
list(GET tests_${first} 0 firsttest)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LINKEDLISTDEMO_GRADING=1
    ${build}/exercises/${first}_mine --gtest_filter=${firsttest}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(status EQUAL 3)
  message(FATAL_ERROR "This machine cannot fence a learner's code, so nothing is graded:\n${log}")
endif()

# The students: the submission's folders, each by its whole name. A name
# may hold a semicolon, which splits it in CMake's lists: the pieces are
# joined again, the longest name that is there first.
file(GLOB pieces RELATIVE ${submissions} ${submissions}/*)
list(LENGTH pieces piececount)
set(studentcount 0)
set(at 0)
while(at LESS piececount)
  math(EXPR longest "${piececount} - 1")
  set(found -1)
  while(longest GREATER_EQUAL at AND found LESS 0)
    set(name "")
    foreach(piece RANGE ${at} ${longest})
      list(GET pieces ${piece} part)
      if(piece EQUAL at)
        set(name "${part}")
      else()
        string(APPEND name ";${part}")
      endif()
    endforeach()
    if(EXISTS "${submissions}/${name}")
      set(found ${longest})
    else()
      math(EXPR longest "${longest} - 1")
    endif()
  endwhile()
  if(found LESS 0)
    list(GET pieces ${at} name)
    set(found ${at})
  endif()
  math(EXPR at "${found} + 1")
  if(IS_DIRECTORY "${submissions}/${name}")
    set(student_${studentcount} "${name}")
    math(EXPR studentcount "${studentcount} + 1")
  else()
    message("${name}: not a folder, so not a student's submission: not graded")
  endif()
endwhile()
if(studentcount EQUAL 0)
  message(FATAL_ERROR "${submissions} holds no submission, a folder for each student")
endif()
math(EXPR laststudent "${studentcount} - 1")
message("Grading ${studentcount} students, ${jobs} at a time, with seed=${seed} for the chains made now")

# A name, as a glob takes it literally.
function(literal text result)
  string(REGEX REPLACE "([][*?])" "[\\1]" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Each student's files in a folder of its own, named by number so that no
# name can change a path or a command; a build and a run of the test
# program for each file, as tests for CTest to run, jobs at a time, after
# the build.
file(REMOVE_RECURSE ${runs})
file(MAKE_DIRECTORY ${runs})
set(testfile "")
foreach(index RANGE ${laststudent})
  set(name "${student_${index}}")
  set(folder ${work}/students/${index})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(exercise IN LISTS exercises)
    set(shown exercises/${exercise}/${exercise}.cpp)
    if(NOT EXISTS "${submissions}/${name}/${shown}" OR IS_DIRECTORY "${submissions}/${name}/${shown}")
      set(shown exercises/${exercise}.cpp)
    endif()
    set(learner "${submissions}/${name}/${shown}")
    if(NOT EXISTS "${learner}" OR IS_DIRECTORY "${learner}")
      literal("${submissions}/${name}" base)
      file(GLOB_RECURSE held LIST_DIRECTORIES false RELATIVE "${submissions}/${name}" "${base}/*")
      list(LENGTH held heldcount)
      if(heldcount GREATER 20)
        list(SUBLIST held 0 20 held)
        list(APPEND held "...")
      endif()
      string(REPLACE ";" ", " held "${held}")
      if(held STREQUAL "")
        set(held "nothing")
      endif()
      file(WRITE ${folder}/${exercise}.verdict "missing\n")
      file(WRITE ${folder}/${exercise}.log "the submission has no exercises/${exercise}/${exercise}.cpp; it holds: ${held}")
      continue()
    endif()
    configure_file("${learner}" ${folder}/${exercise}.cpp COPYONLY)
    string(APPEND testfile
      "add_test([==[${index}/${exercise}/build]==] [==[${CMAKE_COMMAND}]==]"
      " -D [==[settings=${build}/exercises/learnerflags.cmake]==] -D [==[file=${folder}/${exercise}.cpp]==]"
      " -D exercise=${exercise} -D shown=${shown} -D [==[module=${folder}/${exercise}.so]==]"
      " -D [==[verdict=${folder}/${exercise}.verdict]==] -D [==[log=${folder}/${exercise}.log]==]"
      " -D warnings=${warnings} -P [==[${source}/exercises/tests/learnercode.cmake]==])\n"
      "set_tests_properties([==[${index}/${exercise}/build]==] PROPERTIES"
      " FIXTURES_SETUP [==[${index}/${exercise}]==] TIMEOUT 300)\n"
      "add_test([==[${index}/${exercise}/run]==] [==[${build}/exercises/${exercise}_mine]==]"
      " [==[--gtest_output=xml:${folder}/${exercise}.xml]==])\n"
      "set_tests_properties([==[${index}/${exercise}/run]==] PROPERTIES"
      " FIXTURES_REQUIRED [==[${index}/${exercise}]==] TIMEOUT 600"
      " ENVIRONMENT [==[LINKEDLISTDEMO_LEARNER=${folder}/${exercise}.so;LINKEDLISTDEMO_GRADING=1;LINKEDLISTDEMO_SEED=${seed}]==])\n")
  endforeach()
endforeach()
file(WRITE ${runs}/CTestTestfile.cmake "${testfile}")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${runs} --parallel ${jobs}
    --output-junit ${runs}/junit.xml
  OUTPUT_FILE ${runs}/log ERROR_FILE ${runs}/log)
set(ran "")
if(EXISTS ${runs}/junit.xml)
  file(READ ${runs}/junit.xml ran)
elseif(NOT testfile STREQUAL "")
  message(FATAL_ERROR "ctest wrote no report of the students' runs; its log is ${runs}/log")
endif()

# XML-escaped TEXT, for an attribute.
function(escaped text result)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# GoogleTest's failure message, back from XML's escapes, on one line, as a
# person reads it: without the test's own file and line, and with its
# trace, the chain it was on, after it.
function(unescaped text result)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&#x0A;" "\n" text "${text}")
  string(REPLACE "&#x0D;" "" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REGEX REPLACE "^[^\n]*:[0-9]+\nFailed\n" "" text "${text}")
  string(REGEX REPLACE "\nGoogle Test trace:\n[^\n]*:[0-9]+: ([^\n]*)" " (\\1)" text "${text}")
  string(REGEX REPLACE "\n[^\n]*:[0-9]+: ([^\n]*)" " (\\1)" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(STRIP "${text}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The first line of TEXT that explains a build that failed: a refusal, or
# the compiler's first error or warning.
function(firstline text result)
  set(first "")
  set(rest "${text}\n")
  set(top "")
  string(FIND "${rest}" "\n" end)
  while(end GREATER_EQUAL 0 AND first STREQUAL "")
    string(SUBSTRING "${rest}" 0 ${end} line)
    if(top STREQUAL "")
      set(top "${line}")
    endif()
    if(line MATCHES "(error|warning|refused|includes|may )")
      set(first "${line}")
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(FIND "${rest}" "\n" end)
  endwhile()
  if(first STREQUAL "")
    set(first "${top}")
  endif()
  set(${result} "${first}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "," header "student;${exercises};score")
set(csv "${header}\n")
list(LENGTH exercises of)
foreach(index RANGE ${laststudent})
  set(name "${student_${index}}")
  set(folder ${work}/students/${index})
  set(cases "")
  set(tests 0)
  set(failures 0)
  set(score 0)
  set(row "")
  set(said "")
  escaped("${name}" title)
  set(readable "# ${name}: SCORE of ${of}\n\nGraded with seed=${seed}, warnings=${warnings}.\n\n")
  foreach(exercise IN LISTS exercises)
    if(NOT EXISTS ${folder}/${exercise}.verdict)
      # Its build was stopped, at its time limit, before it said how it went.
      file(WRITE ${folder}/${exercise}.verdict "build\n")
      file(WRITE ${folder}/${exercise}.log "${exercise}.cpp did not build within 300 seconds")
    endif()
    file(READ ${folder}/${exercise}.verdict verdict)
    string(STRIP "${verdict}" verdict)
    file(READ ${folder}/${exercise}.log built)
    set(why "")
    set(buildwhy "")
    if(NOT verdict STREQUAL "pass" AND NOT (verdict STREQUAL "warnings" AND warnings STREQUAL "pass"))
      firstline("${built}" why)
      set(buildwhy "${why}")
    else()
      if(verdict STREQUAL "warnings")
        firstline("${built}" buildwhy)
      endif()
      # The run: its status, by CTest, and GoogleTest's report of each test.
      string(FIND "${ran}" "<testcase name=\"${index}/${exercise}/run\"" at)
      set(status "notrun")
      if(at GREATER_EQUAL 0)
        string(SUBSTRING "${ran}" ${at} 400 head)
        if(head MATCHES "status=\"([a-z]+)\"")
          set(status ${CMAKE_MATCH_1})
        endif()
      endif()
      set(report "")
      if(EXISTS ${folder}/${exercise}.xml)
        file(READ ${folder}/${exercise}.xml report)
      endif()
      set(verdict pass)
    endif()
    # The build, a test of its own, as in the lab: mine/NAME.cpp.
    math(EXPR tests "${tests} + 1")
    string(APPEND cases "    <testcase name=\"mine/${exercise}.cpp\" classname=\"${exercise}\">\n")
    if(NOT verdict STREQUAL "pass")
      escaped("${verdict}: ${buildwhy}" message)
      escaped("${built}" body)
      string(APPEND cases "      <failure message=\"${message}\">${body}</failure>\n")
      math(EXPR failures "${failures} + 1")
    endif()
    string(APPEND cases "    </testcase>\n")
    foreach(test IN LISTS tests_${exercise})
      math(EXPR tests "${tests} + 1")
      string(APPEND cases "    <testcase name=\"mine/${test}\" classname=\"${exercise}\">\n")
      string(REGEX MATCH "^[^.]*" suite "${test}")
      string(REGEX REPLACE "^[^.]*\\." "" case "${test}")
      set(failed "")
      if(NOT verdict STREQUAL "pass")
        set(failed "not run: ${verdict}: ${exercise}.cpp was not built")
      elseif(report STREQUAL "")
        set(failed "the test program ended (${status}) before it wrote its report")
      else()
        # The test's own element, in its suite's: up to the next test, or
        # the suite's end.
        string(FIND "${report}" "<testsuite name=\"${suite}\"" suiteat)
        set(caseat -1)
        if(suiteat GREATER_EQUAL 0)
          string(SUBSTRING "${report}" ${suiteat} -1 insuite)
          string(FIND "${insuite}" "<testcase name=\"${case}\"" caseat)
        endif()
        set(one "")
        if(caseat GREATER_EQUAL 0)
          string(SUBSTRING "${insuite}" ${caseat} -1 one)
          string(SUBSTRING "${one}" 1 -1 rest)
          string(FIND "${rest}" "<testcase " next)
          string(FIND "${rest}" "</testsuite>" suiteend)
          if(next LESS 0 OR (suiteend GREATER_EQUAL 0 AND suiteend LESS next))
            set(next ${suiteend})
          endif()
          if(next GREATER_EQUAL 0)
            math(EXPR next "${next} + 1")
            string(SUBSTRING "${one}" 0 ${next} one)
          endif()
        endif()
        if(one STREQUAL "" OR NOT one MATCHES "classname=\"${suite}\"")
          set(failed "GoogleTest's report does not hold this test")
        elseif(NOT one MATCHES "status=\"run\"" OR NOT one MATCHES "result=\"completed\"")
          set(failed "GoogleTest did not run this test to its end")
        elseif(one MATCHES "<failure message=\"([^\"]*)\"")
          unescaped("${CMAKE_MATCH_1}" failed)
        endif()
      endif()
      if(NOT failed STREQUAL "")
        if(verdict STREQUAL "pass")
          set(verdict fail)
          set(why "${test}: ${failed}")
        endif()
        escaped("${failed}" message)
        string(APPEND cases "      <failure message=\"${message}\"/>\n")
        math(EXPR failures "${failures} + 1")
      endif()
      string(APPEND cases "    </testcase>\n")
    endforeach()
    if(verdict STREQUAL "pass" AND NOT status STREQUAL "run")
      # Every test passed, by GoogleTest's report, and the program failed
      # after: its end is part of the verdict.
      set(verdict fail)
      set(why "GoogleTest passed every test, but the test program then ended with a failure (${status})")
    endif()
    if(verdict STREQUAL "pass")
      math(EXPR score "${score} + 1")
      if(NOT buildwhy STREQUAL "")
        set(why "the compiler warns: ${buildwhy}")
      endif()
    endif()
    list(APPEND row ${verdict})
    string(APPEND said " ${exercise} ${verdict},")
    string(APPEND readable "- **${exercise}**: ${verdict}")
    if(NOT why STREQUAL "")
      string(APPEND readable ". ${why}")
    endif()
    string(APPEND readable "\n")
  endforeach()
  string(REPLACE "SCORE" "${score}" readable "${readable}")
  file(WRITE "${out}/${name}.xml" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<testsuites>\n  <testsuite name=\"${title}\" tests=\"${tests}\" failures=\"${failures}\">\n"
    "${cases}  </testsuite>\n</testsuites>\n")
  file(WRITE "${out}/${name}.md" "${readable}")
  # A name with a comma, a quote or a line's end is quoted, as CSV does.
  set(field "${name}")
  if(field MATCHES "[,\"\n\r]")
    string(REPLACE "\"" "\"\"" field "${field}")
    set(field "\"${field}\"")
  endif()
  string(REPLACE ";" "," row "${row}")
  string(APPEND csv "${field},${row},${score}\n")
  string(REGEX REPLACE ",$" "" said "${said}")
  message("${name}: ${score} of ${of}:${said}")
endforeach()
file(WRITE ${grades} "${csv}")
message("The grades are in ${grades}, each student's report beside it (STUDENT.md, STUDENT.xml); seed=${seed}.")
