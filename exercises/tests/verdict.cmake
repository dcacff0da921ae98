# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Runs one test of an exercise's test program, and passes it only on
# GoogleTest's own word: its report must say that it ran exactly that test,
# to its end, and that the test passed; and the program must then end with
# status 0, so that a leak that LeakSanitizer finds at the end still fails.
# A program that ends early, with exit(0) in the code under test say,
# writes no report, and so fails, whatever its status.
#
#   cmake -D program=PROGRAM -D test=SUITE.NAME -D report=FILE
#         [-D emulator=COMMAND|ARGUMENT...] -P verdict.cmake
#
# The test's output, GoogleTest's and the sanitizers', goes through as it
# is; a line of its own after it says why the test did not pass, unless
# GoogleTest already says so.
foreach(setting program test report)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "usage: cmake -D program=PROGRAM -D test=SUITE.NAME -D report=FILE -P verdict.cmake")
  endif()
endforeach()
string(REPLACE "|" ";" emulator "${emulator}")
string(REGEX MATCH "^([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)$" name "${test}")
if(NOT name)
  message(FATAL_ERROR "${test} is not a test's name, SUITE.NAME")
endif()
set(suite ${CMAKE_MATCH_1})
set(case ${CMAKE_MATCH_2})

file(REMOVE ${report})
# The fixture's watchdog ends a function that never returns well before
# this; this is for a program that waits on something forever.
execute_process(COMMAND ${emulator} ${program} --gtest_filter=${test} --gtest_output=xml:${report}
  RESULT_VARIABLE status TIMEOUT 120)

# Why the test did not pass, if it did not: the first of these that holds.
set(why "")
if(NOT EXISTS ${report})
  string(CONCAT why "its program ended (${status}) before GoogleTest ended the test and wrote its "
    "report: it crashed, was stopped, or something in it called exit")
else()
  file(READ ${report} written)
  string(REGEX MATCHALL "<testcase [^>]*>" cases "${written}")
  list(LENGTH cases count)
  string(REGEX MATCH "<testsuites [^>]*>" all "${written}")
  if(NOT count EQUAL 1 OR NOT all MATCHES " tests=\"1\"")
    set(why "GoogleTest's report names ${count} tests, not this one alone")
  elseif(NOT cases MATCHES "^<testcase name=\"${case}\" "
      OR NOT cases MATCHES " classname=\"${suite}\""
      OR NOT cases MATCHES " status=\"run\""
      OR NOT cases MATCHES " result=\"completed\"")
    set(why "GoogleTest's report does not say that it ran this test to its end: ${cases}")
  elseif(written MATCHES "<failure ")
    set(why "it failed, as GoogleTest says above")
  elseif(NOT status STREQUAL "0")
    string(CONCAT why "GoogleTest passed it, but its program then ended with status ${status}: "
      "a report above, such as LeakSanitizer's, says why")
  endif()
endif()
# A script ends with a failure only through an error, which CMake
# introduces with where it stands, and folds: why comes first, as it is.
if(why)
  message("\n${test} did not pass: ${why}.")
  message(FATAL_ERROR "${test} did not pass")
endif()
