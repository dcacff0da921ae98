# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# How the program is linked. Nearly all a run costs is process start-up, and
# the less of it runs in the dynamic linker and the shared C++ runtime, the
# less a run costs. So the program takes the first of these links that this
# toolchain can make, found by linking a small C++ program with exceptions:
#
#   static PIE         -static-pie: no dynamic linker runs at all, and the
#                      program keeps address-space randomisation;
#   static C++ runtime -static-libstdc++ -static-libgcc: the C library stays
#                      shared;
#   dynamic            whatever the toolchain does by default.
#
# LINKEDLISTDEMO_STATIC picks: AUTO takes the first that links, ON insists on
# the static PIE, OFF links dynamically (as the sanitizer and memcheck builds
# must). On Windows the toolchain file links statically, and this stays out.
#
# Then, where this toolchain takes them, less for the start-up to do: unused
# functions and data dropped at the link, and the relocations that remain
# packed (RELR).
#
# Sets linkedlistdemo_linkoptions, for the program only, and
# linkedlistdemo_sectionoptions, for the compile of the program's code.
set(LINKEDLISTDEMO_STATIC AUTO CACHE STRING
  "Link the program as a static PIE: AUTO (where the toolchain can), ON (or stop), OFF")
set_property(CACHE LINKEDLISTDEMO_STATIC PROPERTY STRINGS AUTO ON OFF)

# AUTO, ON and OFF in any case, and CMake's other booleans; nothing else.
string(TOUPPER "${LINKEDLISTDEMO_STATIC}" linkedlistdemo_static)
if(linkedlistdemo_static STREQUAL "AUTO")
  set(linkedlistdemo_static AUTO)
elseif(linkedlistdemo_static MATCHES "^(ON|YES|TRUE|Y|[1-9][0-9]*)$")
  set(linkedlistdemo_static ON)
elseif(linkedlistdemo_static MATCHES "^(OFF|NO|FALSE|N|0|IGNORE|NOTFOUND|.*-NOTFOUND)?$")
  set(linkedlistdemo_static OFF)
else()
  message(FATAL_ERROR "LINKEDLISTDEMO_STATIC is \"${LINKEDLISTDEMO_STATIC}\", which it does not take: "
    "AUTO, ON or OFF, in any case, or another of CMake's booleans (YES, NO, TRUE, FALSE, 1, 0)")
endif()

set(linkedlistdemo_linkoptions "")

# Links the probe with the given options; sets <result> and, on failure,
# <complaint> to what the toolchain said that names the missing piece.
set(linkedlistdemo_linkprobe "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/linkedlistdemo/linkprobe.cpp")
file(WRITE "${linkedlistdemo_linkprobe}" [[
#include <stdexcept>
int main(int argc, char** /*argv*/) {
    try {
        if (argc > 8) {
            throw std::runtime_error("many");
        }
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}
]])

function(linkedlistdemo_trylink result complaint)
  try_compile(linked "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/linkedlistdemo/trylink"
    "${linkedlistdemo_linkprobe}"
    COMPILE_DEFINITIONS -fPIE
    LINK_OPTIONS ${ARGN}
    OUTPUT_VARIABLE output)
  # A driver that only warns about an option links without it.
  if(output MATCHES "argument unused|[Ww]arning:[^\n]*ignored")
    set(linked FALSE)
  endif()
  set(${result} ${linked} PARENT_SCOPE)
  string(REGEX MATCHALL "[^\n]*(cannot find|not found|No such file|unsupported|unknown|refuse)[^\n]*"
    said "${output}")
  list(REMOVE_DUPLICATES said)
  list(JOIN said "\n  " said)
  if(NOT linked AND said STREQUAL "")
    # Nothing that names a missing piece: the last line the toolchain said.
    string(STRIP "${output}" said)
    string(REGEX REPLACE "^.*\n" "" said "${said}")
  endif()
  set(${complaint} "${said}" PARENT_SCOPE)
endfunction()

# The static libraries a static PIE needs that the compiler cannot find.
function(linkedlistdemo_missingstatic missing)
  set(absent "")
  set(cxxlibrary libstdc++.a)
  if(LINKEDLISTDEMO_LIBCXX)
    set(cxxlibrary libc++.a)
  endif()
  foreach(library libc.a ${cxxlibrary})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      list(APPEND absent ${library})
    endif()
  endforeach()
  list(JOIN absent " and " absent)
  set(${missing} "${absent}" PARENT_SCOPE)
endfunction()

# Where the program is not a static PIE, it is still a PIE where the
# toolchain can link one. Given as an option of its own, since a -pie after
# -static-pie would undo it.
function(linkedlistdemo_pieoption option)
  linkedlistdemo_trylink(pie unused -pie)
  if(pie)
    set(${option} -pie PARENT_SCOPE)
  else()
    set(${option} "" PARENT_SCOPE)
  endif()
endfunction()

if(WIN32)
  message(STATUS "linkedlistdemo: link: as the toolchain file says (MinGW-w64: static)")
elseif(linkedlistdemo_static STREQUAL "OFF")
  linkedlistdemo_pieoption(linkedlistdemo_linkoptions)
  message(STATUS "linkedlistdemo: link: dynamic, as LINKEDLISTDEMO_STATIC=${LINKEDLISTDEMO_STATIC} asks")
else()
  linkedlistdemo_trylink(staticpie complaint -static-pie)
  if(staticpie)
    set(linkedlistdemo_linkoptions -static-pie)
    message(STATUS "linkedlistdemo: link: static PIE, since this toolchain links one")
  else()
    linkedlistdemo_missingstatic(missing)
    if(missing)
      set(why "${missing} cannot be found")
    else()
      # On one line, as the configure's word on the link is one line.
      string(REPLACE "\n  " "; " said "${complaint}")
      set(why "the toolchain says: ${said}")
    endif()
    if(linkedlistdemo_static STREQUAL "ON")
      # Debian's static C++ runtime comes with the development package of
      # the g++ whose runtime the compiler uses; clang uses g++ 12's there.
      set(gxx 12)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        string(REGEX MATCH "^[0-9]+" gxx "${CMAKE_CXX_COMPILER_VERSION}")
      endif()
      message(FATAL_ERROR
        "LINKEDLISTDEMO_STATIC is ON, but this toolchain cannot link a static PIE: ${why}\n"
        "It needs the static C library and the static C++ runtime: on Debian and Ubuntu "
        "the packages libc6-dev and libstdc++-${gxx}-dev (for g++ ${gxx}), on Fedora and RHEL "
        "glibc-static and libstdc++-static. Or configure with -DLINKEDLISTDEMO_STATIC=AUTO "
        "for the best link this toolchain can make.")
    endif()
    linkedlistdemo_pieoption(pie)
    linkedlistdemo_trylink(staticruntime unused ${pie} -static-libstdc++ -static-libgcc)
    if(staticruntime)
      set(linkedlistdemo_linkoptions ${pie} -static-libstdc++ -static-libgcc)
      message(STATUS "linkedlistdemo: link: static C++ runtime, shared C library; "
        "no static PIE, since ${why}")
    else()
      set(linkedlistdemo_linkoptions ${pie})
      message(STATUS "linkedlistdemo: link: dynamic; no static PIE, since ${why}; "
        "and no static C++ runtime either")
    endif()
  endif()
endif()

# Unused functions and data dropped at the link leave fewer relocations for
# the start-up to apply, and RELR packs the rest into a table that it
# applies in a tight loop. The packed form is ELF's, and a static PIE relies
# on the C library's start-up to apply it, so the probe runs the program
# where it can, through the emulator in a cross build.
set(linkedlistdemo_sectionoptions "")
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag("-ffunction-sections -fdata-sections" LINKEDLISTDEMO_COMPILER_TAKES_SECTIONS)
if(LINKEDLISTDEMO_COMPILER_TAKES_SECTIONS)
  set(linkedlistdemo_sectionoptions -ffunction-sections -fdata-sections)
endif()
set(lean "")
foreach(option -Wl,--gc-sections -Wl,-z,pack-relative-relocs)
  if(option MATCHES "pack-relative-relocs" AND (WIN32 OR APPLE))
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LINK_RUNS_WITH${option}" ran)
  if(NOT DEFINED ${ran})
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
      linkedlistdemo_trylink(linked unused ${linkedlistdemo_linkoptions} ${lean} ${option})
      set(${ran} ${linked} CACHE INTERNAL "")
    else()
      try_run(linkedlistdemo_runstatus linked "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/linkedlistdemo/tryrun"
        "${linkedlistdemo_linkprobe}"
        COMPILE_DEFINITIONS -fPIE ${linkedlistdemo_sectionoptions}
        LINK_OPTIONS ${linkedlistdemo_linkoptions} ${lean} ${option}
        COMPILE_OUTPUT_VARIABLE output)
      if(linked AND linkedlistdemo_runstatus EQUAL 0 AND NOT output MATCHES "${linkedlistdemo_refused}")
        set(${ran} TRUE CACHE INTERNAL "")
      else()
        set(${ran} FALSE CACHE INTERNAL "")
      endif()
    endif()
  endif()
  if(${ran})
    list(APPEND lean ${option})
  endif()
endforeach()
if(lean OR linkedlistdemo_sectionoptions)
  list(APPEND linkedlistdemo_linkoptions ${lean})
  string(JOIN " " lean ${linkedlistdemo_sectionoptions} ${lean})
  message(STATUS "linkedlistdemo: lean start-up: ${lean}")
endif()
