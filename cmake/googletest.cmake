# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# GoogleTest, for the tests and the exercises: found installed, else
# fetched at a pinned commit. A cross build, or a build against libc++,
# builds it from sources that fit its compiler and C++ library instead: no
# installed copy fits there. Where it can be had in none of these ways, this
# sets linkedlistdemo_nogoogletest to what to do instead, for the including
# file to stop with: an error raised here would come under a call stack.

# The repository and the commit of GoogleTest 1.17.0 that are fetched, the
# commit written out so that what is fetched is what was checked: a tag can
# be moved.
set(linkedlistdemo_googletest_repository https://github.com/google/googletest.git)
set(linkedlistdemo_googletest_commit 52eb8108c5bdec04579160ae17225d66034bd723)
# What a build without GoogleTest can do instead.
string(CONCAT linkedlistdemo_googletest_ways "Install GoogleTest: on Debian and Ubuntu the package "
  "libgtest-dev, with Homebrew googletest, with vcpkg gtest; or point GTest_DIR or CMAKE_PREFIX_PATH "
  "at an installed GoogleTest")
# Found already, for the tests, where the exercises need it too.
if(TARGET GTest::gtest)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  set(sources /usr/src/googletest)
else()
  set(sources "")
endif()
set(LINKEDLISTDEMO_GTEST_SOURCE "${sources}" CACHE PATH
  "GoogleTest's sources, built with the program's toolchain; empty: an installed or fetched GoogleTest")
# A distribution's build turns fetching off, with this switch or with
# CMake's own FETCHCONTENT_FULLY_DISCONNECTED.
option(LINKEDLISTDEMO_FETCH_GTEST "Fetch GoogleTest when none is installed" ON)

if(NOT LINKEDLISTDEMO_GTEST_SOURCE)
  find_package(GTest)
endif()
if(GTest_FOUND)
  message(STATUS "linkedlistdemo: GoogleTest: installed")
else()
  # Built here: the test library alone, installed nowhere, and with MSVC on
  # the C run-time library the project's targets use.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  if(LINKEDLISTDEMO_GTEST_SOURCE)
    add_subdirectory(${LINKEDLISTDEMO_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
    message(STATUS "linkedlistdemo: GoogleTest: built from ${LINKEDLISTDEMO_GTEST_SOURCE}")
  else()
    include(FetchContent)
    # Disconnected, FetchContent takes only sources it was given or fetched
    # before.
    if(NOT LINKEDLISTDEMO_FETCH_GTEST OR (FETCHCONTENT_FULLY_DISCONNECTED
        AND NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT EXISTS ${FETCHCONTENT_BASE_DIR}/googletest-src))
      string(CONCAT linkedlistdemo_nogoogletest "The tests need GoogleTest, which is not installed, and fetching it is off "
        "(LINKEDLISTDEMO_FETCH_GTEST=${LINKEDLISTDEMO_FETCH_GTEST}, "
        "FETCHCONTENT_FULLY_DISCONNECTED=${FETCHCONTENT_FULLY_DISCONNECTED}). "
        "${linkedlistdemo_googletest_ways}.")
      return()
    endif()
    # One look at the repository first, where nothing was fetched before: a
    # learner without a network gets one plain message, not three failed
    # clones under FetchContent's call stack.
    if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT EXISTS ${FETCHCONTENT_BASE_DIR}/googletest-src)
      find_package(Git QUIET)
      if(NOT GIT_FOUND)
        string(CONCAT linkedlistdemo_nogoogletest "The tests need GoogleTest, which is not installed, and git, "
          "which fetches it, is not installed either. Install git (on Debian and Ubuntu the package git) "
          "and configure again. Or: ${linkedlistdemo_googletest_ways}.")
        return()
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_TERMINAL_PROMPT=0
          ${GIT_EXECUTABLE} ls-remote ${linkedlistdemo_googletest_repository} HEAD
        RESULT_VARIABLE unreachable OUTPUT_QUIET ERROR_VARIABLE why TIMEOUT 300)
      if(unreachable)
        string(REGEX REPLACE "\n.*" "" why "${why}")
        string(CONCAT linkedlistdemo_nogoogletest "The tests need GoogleTest, which is not installed, and its repository "
          "${linkedlistdemo_googletest_repository} cannot be reached to fetch it (${why}). "
          "${linkedlistdemo_googletest_ways}, or configure again with a network.")
        return()
      endif()
    endif()
    FetchContent_Declare(googletest
      GIT_REPOSITORY ${linkedlistdemo_googletest_repository}
      GIT_TAG ${linkedlistdemo_googletest_commit})
    message(STATUS "linkedlistdemo: GoogleTest: fetched, at 1.17.0's commit")
    FetchContent_MakeAvailable(googletest)
  endif()
  foreach(target gtest gtest_main)
    # Its headers are another project's: the project's warnings stay off them.
    get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
    if(NOT TARGET GTest::${target})
      add_library(GTest::${target} ALIAS ${target})
    endif()
  endforeach()
endif()
include(GoogleTest)
