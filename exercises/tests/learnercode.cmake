# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Builds one learner's file into the shared object that an exercise's test
# program loads, as the exercises' build makes it, apart from every other
# learner's: for the grading kit (grade.cmake).
#
#   cmake -D settings=BUILD/exercises/learnerflags.cmake -D file=FILE.cpp
#         -D exercise=NAME -D shown=exercises/NAME/NAME.cpp -D module=FILE.so
#         -D verdict=FILE -D log=FILE [-D warnings=fail|pass]
#         -P learnercode.cmake
#
# It first judges the file (learnerfile.cmake), then compiles it with the
# compiler's warnings as errors, and where that fails, again without, to
# tell a warning from an error. VERDICT gets one word: refused, build,
# warnings or pass; LOG what explains it, the refusal or the compiler's
# words. It ends with status 0 when it made MODULE: on pass, or on
# warnings where warnings=pass.
cmake_minimum_required(VERSION 3.22)
foreach(setting settings file exercise shown module verdict log)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "usage: cmake -D settings=... -D file=... -D exercise=... -D shown=... "
      "-D module=... -D verdict=... -D log=... [-D warnings=fail|pass] -P learnercode.cmake")
  endif()
endforeach()
if(NOT DEFINED warnings)
  set(warnings fail)
endif()
include(${settings})
file(REMOVE ${module} ${verdict} ${log})
get_filename_component(folder ${module} DIRECTORY)
get_filename_component(stem ${module} NAME_WE)
set(scratch ${folder}/${stem}.objects)
file(MAKE_DIRECTORY ${scratch})

# Ends with WORD as the verdict, and TEXT as what explains it.
function(ended word text)
  file(WRITE ${log} "${text}")
  file(WRITE ${verdict} "${word}\n")
  if(word STREQUAL "pass" OR (word STREQUAL "warnings" AND warnings STREQUAL "pass"))
    return()
  endif()
  message(FATAL_ERROR "${shown}: ${word}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -D file=${file} -D shown=${shown} -D compiler=${compiler}
    -D "flags=${checkflags}" -D "systemdirs=${systemdirs}" -D header=${header} -D scratch=${scratch}
    -P ${CMAKE_CURRENT_LIST_DIR}/learnerfile.cmake
  RESULT_VARIABLE refused OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(refused)
  # The refusal's own lines, without CMake's closing error.
  string(REGEX REPLACE "\nCMake Error.*$" "" said "${said}")
  ended(refused "${said}")
  return()
endif()

separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(linkflags UNIX_COMMAND "${linkflags}")
list(FILTER options EXCLUDE REGEX "^$")
set(compiling ${flags} ${options} ${standard} ${pic})
foreach(definition IN LISTS definitions)
  list(APPEND compiling -D${definition})
endforeach()
foreach(include IN LISTS includes)
  list(APPEND compiling -I${include})
endforeach()

# Compiles SOURCE into OBJECT with the EXTRA options; RESULT is 0 when it
# did, and the compiler's words go to SAID.
function(compiled source object extra result said)
  execute_process(COMMAND ${compiler} ${compiling} ${extra} -c ${source} -o ${object}
    RESULT_VARIABLE failed OUTPUT_VARIABLE words ERROR_VARIABLE words)
  set(${result} ${failed} PARENT_SCOPE)
  set(${said} "${words}" PARENT_SCOPE)
endfunction()

compiled(${entries}/${exercise}.cpp ${scratch}/entry.o "" failed said)
if(failed)
  message(FATAL_ERROR "the entry of ${exercise} does not compile:\n${said}")
endif()
compiled(${file} ${scratch}/learner.o -Werror failed said)
set(word pass)
if(failed)
  compiled(${file} ${scratch}/learner.o "" again unused)
  if(again)
    ended(build "${said}")
    return()
  endif()
  set(word warnings)
  if(NOT warnings STREQUAL "pass")
    ended(warnings "${said}")
    return()
  endif()
endif()
execute_process(COMMAND ${compiler} ${flags} ${linkflags} ${linkoptions} ${scratch}/learner.o
    ${scratch}/entry.o -o ${module}
  RESULT_VARIABLE failed OUTPUT_VARIABLE linked ERROR_VARIABLE linked)
if(failed)
  ended(build "${said}${linked}")
  return()
endif()
ended(${word} "${said}")
