# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Grades a folder of submissions, one folder a student, each a copy of the
# project or of its exercises/:
#
#   cmake -D submissions=FOLDER -D grades=FILE.csv -P exercises/grade.cmake
#
# It builds in a tree of its own, FILE.build beside FILE.csv, from this
# copy of the project (the teacher's), without its answers; from each
# submission it takes the learner's files alone, exercises/NAME.cpp for
# each exercise here, never a test, a CMake file or an answer of the
# student's. An exercise passes when every one of its tests ran and passed,
# as the lab's own tests judge it: its file builds without a warning, and
# GoogleTest says that it ran each test to its end and that the test
# passed. FILE.csv has a row for each student (the folder's name): pass or
# fail for each exercise, in the lab's order, and the score, the passes;
# STUDENT.xml beside it is the student's JUnit report, each failure with
# its message. -D jobs=N runs N tests at once (default: every processor).
#
# The students' code runs as whoever runs this: run it where that is safe,
# as a user or in a container of its own.
cmake_minimum_required(VERSION 3.22)
if(NOT DEFINED submissions OR NOT DEFINED grades)
  message(FATAL_ERROR "usage: cmake -D submissions=FOLDER -D grades=FILE.csv -P exercises/grade.cmake")
endif()
get_filename_component(submissions "${submissions}" ABSOLUTE)
get_filename_component(grades "${grades}" ABSOLUTE)
if(NOT IS_DIRECTORY "${submissions}")
  message(FATAL_ERROR "${submissions} is not a folder of submissions")
endif()
get_filename_component(out "${grades}" DIRECTORY)
get_filename_component(stem "${grades}" NAME_WLE)
set(work ${out}/${stem}.build)
set(source ${work}/source)
set(build ${work}/build)
get_filename_component(teacher "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED jobs)
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()

# The teacher's project, as much as the exercises' build reads, without the
# answers and without the stubs, whose place the learners' files take.
# Copying keeps the files' times, so that a grading run again rebuilds only
# what changed.
file(MAKE_DIRECTORY ${source})
file(COPY ${teacher}/CMakeLists.txt ${teacher}/NEWS.md ${teacher}/cmake ${teacher}/src ${teacher}/doc
  DESTINATION ${source})
file(COPY ${teacher}/exercises DESTINATION ${source}
  PATTERN answers EXCLUDE
  REGEX "/exercises/[^/]*\\.cpp$" EXCLUDE)
file(GLOB stubs RELATIVE ${teacher}/exercises ${teacher}/exercises/*.cpp)
if(NOT stubs)
  message(FATAL_ERROR "${teacher}/exercises holds no exercise")
endif()

# Puts the student's file for each exercise in place, or, where the
# submission has none, a file that says so as it fails to compile. A file
# is written only when it changes, so that its time tells the build what to
# rebuild.
function(stage student)
  foreach(stub IN LISTS stubs)
    set(learner ${submissions}/${student}/exercises/${stub})
    if(EXISTS ${learner})
      file(READ ${learner} text)
    else()
      set(text "#error \"the submission has no exercises/${stub}\"\n")
    endif()
    set(staged "")
    if(EXISTS ${source}/exercises/${stub})
      file(READ ${source}/exercises/${stub} staged)
    endif()
    if(NOT staged STREQUAL text)
      file(WRITE ${source}/exercises/${stub} "${text}")
    endif()
  endforeach()
endfunction()

# The students: the submission's folders, by name.
file(GLOB entries RELATIVE ${submissions} ${submissions}/*)
set(students "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${submissions}/${entry})
    list(APPEND students ${entry})
  endif()
endforeach()
list(SORT students)
if(NOT students)
  message(FATAL_ERROR "${submissions} holds no submission, a folder for each student")
endif()

# The tree, configured once, and what every student's build shares built
# once, before any learner's file.
list(GET students 0 first)
stage(${first})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_BUILD_TYPE=Debug
    -DLINKEDLISTDEMO_EXERCISES=ON -DLINKEDLISTDEMO_TESTS=OFF
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the grading tree does not configure:\n${log}")
endif()
set(shared exercises_chains)
foreach(stub IN LISTS stubs)
  get_filename_component(exercise ${stub} NAME_WE)
  list(APPEND shared ${exercise}_tests)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${shared} --parallel ${jobs}
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the exercises' tests do not build:\n${log}")
endif()

# The learner's tests, in the lab's order, and each one's exercise: its
# label beside mine.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -L mine -N --show-only=json-v1
  RESULT_VARIABLE failed OUTPUT_VARIABLE listing)
if(failed)
  message(FATAL_ERROR "ctest cannot list the grading tree's tests")
endif()
string(JSON count LENGTH "${listing}" tests)
set(exercises "")
set(tests "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${listing}" tests ${index} name)
  string(JSON properties GET "${listing}" tests ${index} properties)
  string(JSON propertycount LENGTH "${properties}")
  math(EXPR propertylast "${propertycount} - 1")
  set(exercise "")
  foreach(each RANGE ${propertylast})
    string(JSON property GET "${properties}" ${each} name)
    if(property STREQUAL "LABELS")
      string(JSON labels GET "${properties}" ${each} value)
      string(JSON labelcount LENGTH "${labels}")
      math(EXPR labellast "${labelcount} - 1")
      foreach(label RANGE ${labellast})
        string(JSON value GET "${labels}" ${label})
        if(NOT value STREQUAL "mine")
          set(exercise ${value})
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT exercise)
    message(FATAL_ERROR "the test ${name} belongs to no exercise")
  endif()
  if(NOT exercise IN_LIST exercises)
    list(APPEND exercises ${exercise})
  endif()
  list(APPEND tests ${name})
  set(exerciseof_${name} ${exercise})
endforeach()

# The text between the first START after AT and the END after it, in TEXT;
# empty where there is none.
function(between text at start end result)
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "${start}" from)
  set(found "")
  if(from GREATER_EQUAL 0)
    string(LENGTH "${start}" length)
    math(EXPR from "${from} + ${length}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
    string(FIND "${rest}" "${end}" to)
    if(to GREATER_EQUAL 0)
      string(SUBSTRING "${rest}" 0 ${to} found)
    endif()
  endif()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Why the learner's test NAME did not pass, for a JUnit failure's message
# (XML-escaped): GoogleTest's own message where its report has one.
function(whynot name status result)
  string(REGEX REPLACE "^mine/" "" test "${name}")
  set(report ${build}/exercises/reports/mine/${test}.xml)
  if(test MATCHES "\\.cpp$")
    set(why "exercises/${test} does not build without warnings: the compiler's message is below")
  elseif(status STREQUAL "notrun")
    set(why "not run: the exercise's file does not build")
  elseif(NOT EXISTS ${report})
    set(why "the test program ended before GoogleTest ended the test: it crashed, ran out of time, or called exit")
  else()
    file(READ ${report} written)
    between("${written}" 0 "<failure message=\"" "\"" why)
    if(NOT why)
      set(why "GoogleTest passed it, but the test program then ended with a failure: a sanitizer's report, such as a leak, is below")
    endif()
  endif()
  set(${result} "${why}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "," header "student;${exercises};score")
set(csv "${header}\n")
foreach(student IN LISTS students)
  stage(${student})
  set(junit ${work}/${student}.ctest.xml)
  file(REMOVE ${junit})
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -L mine --parallel ${jobs}
      --output-junit ${junit}
    OUTPUT_FILE ${work}/${student}.log ERROR_FILE ${work}/${student}.log)
  if(NOT EXISTS ${junit})
    message(FATAL_ERROR "${student}: ctest wrote no report; its log is ${work}/${student}.log")
  endif()
  file(READ ${junit} ran)
  set(cases "")
  set(failures 0)
  foreach(exercise IN LISTS exercises)
    set(passed_${exercise} pass)
  endforeach()
  foreach(test IN LISTS tests)
    set(exercise ${exerciseof_${test}})
    string(FIND "${ran}" "<testcase name=\"${test}\"" at)
    set(status "notrun")
    set(output "")
    if(at GREATER_EQUAL 0)
      between("${ran}" ${at} "status=\"" "\"" status)
      between("${ran}" ${at} "<system-out>" "</system-out>" output)
    endif()
    string(APPEND cases "    <testcase name=\"${test}\" classname=\"${exercise}\">\n")
    if(NOT status STREQUAL "run")
      set(passed_${exercise} fail)
      math(EXPR failures "${failures} + 1")
      whynot(${test} ${status} why)
      string(APPEND cases "      <failure message=\"${why}\">${output}</failure>\n")
    endif()
    string(APPEND cases "    </testcase>\n")
  endforeach()
  list(LENGTH tests total)
  string(REPLACE "&" "&amp;" suite "${student}")
  string(REPLACE "<" "&lt;" suite "${suite}")
  string(REPLACE "\"" "&quot;" suite "${suite}")
  file(WRITE ${out}/${student}.xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<testsuites>\n  <testsuite name=\"${suite}\" tests=\"${total}\" failures=\"${failures}\">\n"
    "${cases}  </testsuite>\n</testsuites>\n")

  set(score 0)
  set(row "")
  set(said "")
  foreach(exercise IN LISTS exercises)
    list(APPEND row ${passed_${exercise}})
    string(APPEND said " ${exercise} ${passed_${exercise}},")
    if(passed_${exercise} STREQUAL "pass")
      math(EXPR score "${score} + 1")
    endif()
  endforeach()
  # A name with a comma or a quote is quoted, as CSV does.
  set(name "${student}")
  if(name MATCHES "[,\"]")
    string(REPLACE "\"" "\"\"" name "${name}")
    set(name "\"${name}\"")
  endif()
  string(REPLACE ";" "," row "${name};${row};${score}")
  string(APPEND csv "${row}\n")
  list(LENGTH exercises of)
  string(REGEX REPLACE ",$" "" said "${said}")
  message("${student}: ${score} of ${of}:${said}")
endforeach()
file(WRITE ${grades} "${csv}")
message("The grades are in ${grades}, each student's report beside it.")
