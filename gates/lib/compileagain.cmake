# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Runs the compile command of a source in a build again, as the build runs
# it, read from the build's compile_commands.json, but without its output
# and input ("-o OBJECT -c SOURCE") and with other arguments in their place:
# -dM -E SOURCE for the macros it defines, say. What the compiler writes goes
# to standard output.
#
# usage: cmake -D build=FOLDER -D source=ABSOLUTE_PATH -D "arguments=..." -P compileagain.cmake
file(READ "${build}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  if(file STREQUAL source)
    string(JSON command GET "${commands}" ${index} command)
    break()
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "${build} has no compile command for ${source}")
endif()
separate_arguments(command UNIX_COMMAND "${command}")
list(FIND command -o output)
if(output LESS 0)
  message(FATAL_ERROR "the compile command of ${source} names no output: ${command}")
endif()
list(SUBLIST command 0 ${output} command)
separate_arguments(arguments UNIX_COMMAND "${arguments}")
execute_process(COMMAND ${command} ${arguments} COMMAND_ERROR_IS_FATAL ANY)
