# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Installs the build into a fresh prefix and runs the installed program: it
# must write what the built program writes, and the manual page and the
# README, the release notes and the license must be where GNUInstallDirs
# puts them.
#
# cmake -D build=DIR -D prefix=DIR -D program=FILE -D bindir=D -D mandir=D
#       -D docdir=D -D version=V [-D config=CONFIG] [-D emulator=WORDS]
#       -P install.cmake
#
# config: the configuration under test, which a multi-configuration
# generator (Ninja Multi-Config, Visual Studio, Xcode) must be told.
#
# emulator: the command that runs a program of the target, its words joined
# with "|"; empty for a native build.
file(REMOVE_RECURSE "${prefix}")
# This install goes into the test's own prefix, whatever the environment
# holds for a packager's install: a DESTDIR, or an install mode.
unset(ENV{DESTDIR})
unset(ENV{CMAKE_INSTALL_MODE})
# The build's install manifest is what its uninstall removes: the user's own
# last install, which this test's install must leave as it was.
set(manifest "${build}/install_manifest.txt")
set(saved "${prefix}.manifest")
file(REMOVE "${saved}")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${saved}")
endif()
set(configuration "")
if(config)
  set(configuration --config "${config}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}" ${configuration}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(REMOVE "${manifest}")
if(EXISTS "${saved}")
  file(RENAME "${saved}" "${manifest}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${said}")
endif()

set(installed "${prefix}/${bindir}/linkedlistdemo")
set(manual "${prefix}/${mandir}/man1/linkedlistdemo.1")
foreach(file "${installed}" "${manual}" "${prefix}/${docdir}/README.md" "${prefix}/${docdir}/NEWS.md"
    "${prefix}/${docdir}/LICENSE")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ "${manual}" page)
if(NOT page MATCHES "(^|\n)\\.TH LINKEDLISTDEMO 1 [^\n]* \"linkedlistdemo ${version}\"")
  message(FATAL_ERROR "the manual page's header does not show version ${version}")
endif()

# Runs a program with its output through head, which takes one byte more
# than a complete run writes and then goes: a program that writes without end
# stops at once, on a pipe whose reader has gone.
string(REPLACE "|" ";" emulator "${emulator}")
# A complete run's bytes, as the golden file has them after its first line,
# the write sizes.
file(READ ${CMAKE_CURRENT_LIST_DIR}/support/completerun.golden golden)
string(FIND "${golden}" "\n" sizesend)
math(EXPR runstart "${sizesend} + 1")
string(SUBSTRING "${golden}" ${runstart} -1 golden)
string(LENGTH "${golden}" complete)
math(EXPR pastcomplete "${complete} + 1")

function(run path)
  execute_process(COMMAND ${emulator} "${path}" COMMAND head -c ${pastcomplete} RESULTS_VARIABLE statuses
    OUTPUT_VARIABLE written ERROR_VARIABLE reported)
  list(GET statuses 0 status)
  string(LENGTH "${written}" length)
  if(length GREATER complete)
    message(FATAL_ERROR "${path} wrote more than its ${complete} bytes")
  endif()
  set(status "${status}" PARENT_SCOPE)
  set(written "${written}" PARENT_SCOPE)
  set(length "${length}" PARENT_SCOPE)
  set(reported "${reported}" PARENT_SCOPE)
endfunction()

run("${program}")
set(expected "${written}")
run("${installed}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program ended with ${status}: ${reported}")
endif()
if(NOT reported STREQUAL "")
  message(FATAL_ERROR "the installed program wrote to standard error: ${reported}")
endif()
if(NOT length EQUAL complete OR NOT written STREQUAL expected OR NOT written STREQUAL golden)
  message(FATAL_ERROR "the installed program wrote ${length} bytes, not the built program's"
    " and the golden file's ${complete}:\n${written}")
endif()
message(STATUS "installed into ${prefix} and ran ${installed}")
