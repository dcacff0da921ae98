# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Says whether this machine is ready for the lab, part by part, and for a
# part that is not, what to do:
#
#   cmake -P exercises/ready.cmake
#
# from the project's folder. It looks for a debugger, then configures the
# exercises in build/ready as doc/exercises.md does, which finds the C++
# compiler and GoogleTest (or fetches it, over the network), builds them and
# runs their tests on your files. Ready is: every part found, every
# exercise built, and every test run, the stubs' tests failing as they
# must before you write them. It ends with status 0 when the machine is
# ready, 1 when it is not.
cmake_minimum_required(VERSION 3.22)
get_filename_component(project "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(build ${project}/build/ready)
set(missing 0)

# Says PART's state, the TEXT given after READY, and counts it as missing
# unless READY.
function(say part ready)
  string(CONCAT text ${ARGN})
  if(ready)
    message("  ${part}: ${text}")
  else()
    message("  ${part}: NOT READY. ${text}")
    math(EXPR count "${missing} + 1")
    set(missing ${count} PARENT_SCOPE)
  endif()
endfunction()

message("Is this machine ready for the lab? Each part in turn, building in build/ready:")
say("CMake" TRUE "${CMAKE_VERSION}, ready.")

find_program(debugger NAMES gdb lldb lldb-19 lldb-18 lldb-17 lldb-16 lldb-15 lldb-14 NO_CACHE)
if(debugger)
  say("a debugger" TRUE "${debugger}, ready.")
else()
  say("a debugger" FALSE "Neither gdb nor lldb was found. On Debian and Ubuntu: sudo apt-get install -y gdb. "
    "On macOS, lldb comes with Xcode's command-line tools: xcode-select --install.")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${build} -DCMAKE_BUILD_TYPE=Debug
    -DLINKEDLISTDEMO_EXERCISES=ON
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
set(compiler "")
if(EXISTS ${build}/CMakeCache.txt)
  file(STRINGS ${build}/CMakeCache.txt compiler REGEX "^CMAKE_CXX_COMPILER:")
  string(REGEX REPLACE "^[^=]*=" "" compiler "${compiler}")
endif()
if(compiler AND EXISTS ${compiler})
  say("the C++ compiler" TRUE "${compiler}, ready.")
else()
  say("the C++ compiler" FALSE "CMake found none. On Debian and Ubuntu: sudo apt-get install -y g++ make. "
    "On macOS: xcode-select --install.")
endif()
if(failed)
  # CMake's own words say why; a missing GoogleTest says what to do too.
  string(REGEX MATCH "CMake Error[^\n]*\n([^\n]*\n)+" why "${log}")
  say("GoogleTest, and configuring the exercises" FALSE "The configure failed:\n${why}")
else()
  file(STRINGS ${build}/CMakeCache.txt found REGEX "^GTest_DIR:PATH=.*[^-]$")
  if(found AND NOT found MATCHES "NOTFOUND")
    say("GoogleTest" TRUE "installed, ready.")
  else()
    say("GoogleTest" TRUE "fetched from its repository over the network, ready.")
  endif()
  set(report ${build}/ready.xml)
  file(REMOVE ${report})
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -L mine --output-junit ${report}
    OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(builds 0)
  set(built 0)
  set(tests 0)
  set(passed 0)
  set(notrun "")
  if(EXISTS ${report})
    file(READ ${report} ran)
    string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*status=\"[a-z]*\"" cases "${ran}")
    foreach(each IN LISTS cases)
      string(REGEX MATCH "name=\"mine/([^\"]*)\"" name "${each}")
      set(name ${CMAKE_MATCH_1})
      string(REGEX MATCH "status=\"([a-z]*)\"" status "${each}")
      set(status ${CMAKE_MATCH_1})
      if(name MATCHES "\\.cpp$")
        math(EXPR builds "${builds} + 1")
        if(status STREQUAL "run")
          math(EXPR built "${built} + 1")
        else()
          list(APPEND notrun ${name})
        endif()
      else()
        math(EXPR tests "${tests} + 1")
        if(status STREQUAL "run")
          math(EXPR passed "${passed} + 1")
        elseif(NOT status STREQUAL "fail")
          list(APPEND notrun ${name})
        endif()
      endif()
    endforeach()
  endif()
  math(EXPR failing "${tests} - ${passed}")
  # Counted as ctest counts them, and as the pages do: the builds are tests.
  math(EXPR total "${builds} + ${tests}")
  if(builds EQUAL 0 OR tests EQUAL 0)
    say("the exercises" FALSE "Their tests did not run:\n${log}")
  elseif(notrun)
    list(JOIN notrun ", " notrun)
    say("the exercises" FALSE "These did not build or run: ${notrun}. "
      "Run doc/exercises.md's first command to see why.")
  elseif(failing EQUAL 0)
    say("the exercises" TRUE "all ${builds} build, and all ${total} tests pass, their builds "
      "among them: every exercise is done, ready.")
  else()
    say("the exercises" TRUE "all ${builds} build, and ${failing} tests failed out of ${total}, "
      "their builds among them, as ctest says, as they must on the exercises you have not written "
      "yet. That is right: ready.")
  endif()
endif()

if(missing EQUAL 0)
  message("Ready for the lab.")
else()
  if(missing EQUAL 1)
    message("Not ready for the lab: the part above marked NOT READY says what to do.")
  else()
    message("Not ready for the lab: the ${missing} parts above marked NOT READY say what to do.")
  endif()
  # A script ends with a failure only through an error.
  message(FATAL_ERROR "not ready")
endif()
