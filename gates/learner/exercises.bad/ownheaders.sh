# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The grading copies the headers that a submission has beside a learner's
# file into the folder where that file is built, for a learner who split
# the code: the submission's own exercises.hpp is then the one included.
# shellcheck shell=sh
# knownbad exercises: a submission with files of its own is not graded as its learner's files alone
sed -i 's|^    configure_file("${learner}" ${folder}/${exercise}.cpp COPYONLY)$|&\
    get_filename_component(beside "${learner}" DIRECTORY)\
    file(GLOB headers "${beside}/*.hpp")\
    if(headers)\
      file(COPY ${headers} DESTINATION ${folder})\
    endif()|' exercises/grade.cmake
grep -q 'file(GLOB headers "${beside}/\*.hpp")' exercises/grade.cmake
