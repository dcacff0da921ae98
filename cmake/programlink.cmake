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
# Sets linkedlistdemo_linkoptions, for the program only.
set(LINKEDLISTDEMO_STATIC AUTO CACHE STRING
  "Link the program as a static PIE: AUTO (where the toolchain can), ON (or stop), OFF")
set_property(CACHE LINKEDLISTDEMO_STATIC PROPERTY STRINGS AUTO ON OFF)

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
elseif(NOT LINKEDLISTDEMO_STATIC STREQUAL "AUTO" AND NOT LINKEDLISTDEMO_STATIC)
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
    if(NOT LINKEDLISTDEMO_STATIC STREQUAL "AUTO")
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
