# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Makes the source tarball from the checked-out commit with git archive.
#
# cmake -D source=DIR -D tarball=FILE -D prefix=NAME -P sourcetarball.cmake
find_package(Git QUIET)
if(NOT GIT_EXECUTABLE)
  message(FATAL_ERROR "package_source: git not found; the tarball is made from the git checkout")
endif()
execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${source}" rev-parse --verify HEAD
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "package_source: ${source} is not a git checkout with a commit; "
    "the tarball holds the files of the checked-out commit")
endif()
execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${source}" status --porcelain --untracked-files=no
  OUTPUT_VARIABLE changed)
if(NOT changed STREQUAL "")
  message(WARNING "package_source: the tarball holds the commit, without these changes:\n${changed}")
endif()
# The same compression everywhere: git's own gzip, without a name or a time.
# Made under a name of its own first, so that a failure leaves no tarball.
set(partial "${tarball}.partial")
execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${source}" -c "tar.tar.gz.command=gzip -cn"
    archive --format=tar.gz "--prefix=${prefix}/" -o "${partial}" HEAD
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "package_source: git archive failed")
endif()
file(RENAME "${partial}" "${tarball}")
message(STATUS "package_source: ${tarball}")
