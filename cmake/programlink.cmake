# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# How the program is linked. Nearly all a run costs is process start-up, and
# the less of it runs in the dynamic linker and the shared C++ runtime, the
# less a run costs. linkedlistdemo_link(FAMILY PROGRAM CODE...) gives
# PROGRAM the first of these links that this toolchain makes, where FAMILY,
# the compiler's family of flags, is GNU (GCC and Clang); with another, the
# program links as the toolchain links it:
#
#   static PIE          -static-pie: no dynamic linker runs at all, and the
#                       program keeps address-space randomisation;
#   static C++ runtime  a PIE with -static-libstdc++ -static-libgcc, on the
#                       shared C library;
#   dynamic             a PIE, as the toolchain links one.
#
# LINKEDLISTDEMO_STATIC picks: AUTO takes the first that links (the static
# PIE only where a probe built with the user's flags also runs), ON insists on
# the static PIE, OFF links dynamically (as the sanitizer and memcheck builds
# must). On Windows the toolchain file links statically.
#
# Then, where the program still runs with them, less for the start-up to do:
# unused functions and data of the program and of CODE dropped at the link,
# and the relocations that remain packed (RELR).
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(LINKEDLISTDEMO_STATIC AUTO CACHE STRING
  "Link the program as a static PIE: AUTO (where the toolchain can), ON (or stop), OFF")
set_property(CACHE LINKEDLISTDEMO_STATIC PROPERTY STRINGS AUTO ON OFF)
# Off, the program links without the lean start-up: the benchmark measures
# what it saves.
option(LINKEDLISTDEMO_LEAN_STARTUP "Drop unused sections and pack the relocations at the link" ON)

# The files a static PIE is made of that this toolchain cannot find, as
# "A and B"; empty when it finds them all.
function(linkedlistdemo_missingstatic missing)
  check_cxx_source_compiles("#include <cstddef>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\nint main() {}"
    LINKEDLISTDEMO_LIBCXX)
  set(cxxlibrary libstdc++.a)
  if(LINKEDLISTDEMO_LIBCXX)
    set(cxxlibrary libc++.a)
  endif()
  set(absent "")
  foreach(file rcrt1.o libc.a ${cxxlibrary})
    # A compiler that cannot find the file prints its bare name.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      list(APPEND absent ${file})
    endif()
  endforeach()
  list(JOIN absent " and " absent)
  set(${missing} "${absent}" PARENT_SCOPE)
endfunction()

function(linkedlistdemo_link family program)
  # AUTO beside CMake's own booleans, in any case.
  string(TOUPPER "${LINKEDLISTDEMO_STATIC}" static)
  if(static STREQUAL "AUTO")
    set(static AUTO)
  elseif(NOT LINKEDLISTDEMO_STATIC)
    set(static OFF)
  elseif(static MATCHES "^(ON|YES|TRUE|Y|[0-9]*[1-9][0-9]*)$")
    set(static ON)
  else()
    message(FATAL_ERROR "LINKEDLISTDEMO_STATIC is \"${LINKEDLISTDEMO_STATIC}\", which it does not take: "
      "AUTO, ON or OFF, in any case, or another of CMake's booleans (YES, NO, TRUE, FALSE, 1, 0)")
  endif()

  # The program's code is position-independent whatever the link:
  # address-space randomisation covers the program too.
  set_target_properties(${ARGN} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(options "")
  # A probe runs here, or through the emulator of a cross build; without
  # one, it can only link.
  set(canrun TRUE)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(canrun FALSE)
  endif()
  # What each link and each start-up option must run: the program's own
  # kind of code, with an exception thrown and caught.
  set(probe "#include <stdexcept>
int main(int argc, char**) {
    try {
        if (argc > 8) { throw std::runtime_error(\"many\"); }
    } catch (const std::exception&) { return 1; }
    return 0;
}")
  if(NOT family STREQUAL "GNU")
    message(STATUS "linkedlistdemo: link: as the toolchain links it, since its options are "
      "GCC's and Clang's, not ${CMAKE_CXX_COMPILER_ID}'s")
    return()
  elseif(WIN32)
    set(link "as the toolchain file says (MinGW-w64: static)")
  elseif(static STREQUAL "OFF")
    set(link "dynamic, as LINKEDLISTDEMO_STATIC=${LINKEDLISTDEMO_STATIC} asks")
  else()
    check_linker_flag(CXX -static-pie LINKEDLISTDEMO_LINKS_STATIC_PIE)
    # A static PIE that links may still not run with the user's own flags:
    # a sanitizer's runtime cannot run in one. Where it can run here, the
    # probe, built with those flags, must run.
    set(staticpie ${LINKEDLISTDEMO_LINKS_STATIC_PIE})
    if(staticpie AND canrun)
      set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
      check_cxx_source_runs("${probe}" LINKEDLISTDEMO_RUNS_STATIC_PIE)
      unset(CMAKE_REQUIRED_LINK_OPTIONS)
      set(staticpie ${LINKEDLISTDEMO_RUNS_STATIC_PIE})
    endif()
    if(staticpie)
      # Not through CMake's own PIE support: a -pie after -static-pie would
      # make the program dynamic again.
      target_compile_options(${program} PRIVATE -fPIE)
      set(options -static-pie)
      set(link "static PIE, since this toolchain links one")
    elseif(LINKEDLISTDEMO_LINKS_STATIC_PIE)
      if(static STREQUAL "ON")
        message(FATAL_ERROR "LINKEDLISTDEMO_STATIC is ON, but a static PIE that links does not run "
          "with these flags (a sanitizer's runtime, for one, cannot run in a static PIE): "
          "CMAKE_CXX_FLAGS=\"${CMAKE_CXX_FLAGS}\" CMAKE_EXE_LINKER_FLAGS=\"${CMAKE_EXE_LINKER_FLAGS}\". "
          "Configure with -DLINKEDLISTDEMO_STATIC=AUTO or OFF.")
      endif()
      string(CONCAT link "dynamic, as the toolchain links it: a static PIE links but does not run "
        "with these flags (a sanitizer's runtime, for one, cannot run in a static PIE)")
    else()
      linkedlistdemo_missingstatic(missing)
      if(missing)
        set(why "${missing} cannot be found")
      else()
        set(why "its link fails, though rcrt1.o, libc.a and the C++ library's archive are there")
      endif()
      if(static STREQUAL "ON")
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
      check_linker_flag(CXX -static-libstdc++ LINKEDLISTDEMO_LINKS_STATIC_LIBSTDCXX)
      check_linker_flag(CXX -static-libgcc LINKEDLISTDEMO_LINKS_STATIC_LIBGCC)
      if(LINKEDLISTDEMO_LINKS_STATIC_LIBSTDCXX AND LINKEDLISTDEMO_LINKS_STATIC_LIBGCC)
        set(options -static-libstdc++ -static-libgcc)
        set(link "static C++ runtime, shared C library; no static PIE, since ${why}")
      else()
        set(link "dynamic; no static PIE, since ${why}; and no static C++ runtime either")
      endif()
    endif()
  endif()
  if(NOT WIN32 AND NOT options STREQUAL "-static-pie")
    check_pie_supported(LANGUAGES CXX)
    if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
      string(APPEND link "; not a PIE: this toolchain links none")
    endif()
    set_target_properties(${program} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  message(STATUS "linkedlistdemo: link: ${link}")
  if(NOT LINKEDLISTDEMO_LEAN_STARTUP)
    target_link_options(${program} PRIVATE ${options})
    message(STATUS "linkedlistdemo: lean start-up: none, as LINKEDLISTDEMO_LEAN_STARTUP=${LINKEDLISTDEMO_LEAN_STARTUP} asks")
    return()
  endif()

  check_cxx_compiler_flag("-ffunction-sections -fdata-sections" LINKEDLISTDEMO_COMPILER_TAKES_SECTIONS)
  set(lean "")
  if(LINKEDLISTDEMO_COMPILER_TAKES_SECTIONS)
    set(lean -ffunction-sections -fdata-sections)
    set(CMAKE_REQUIRED_FLAGS "-fPIE -ffunction-sections -fdata-sections")
    foreach(target ${program} ${ARGN})
      target_compile_options(${target} PRIVATE ${lean})
    endforeach()
  endif()
  # The packed form is ELF's, and a static PIE relies on the C library's
  # start-up to apply it: the probe must run where it can, and a C library
  # too old for it fails there.
  set(startup --gc-sections)
  if(NOT WIN32 AND NOT APPLE)
    list(APPEND startup -z,pack-relative-relocs)
  endif()
  foreach(option IN LISTS startup)
    list(APPEND options -Wl,${option})
    set(CMAKE_REQUIRED_LINK_OPTIONS ${options})
    string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LINKS_WITH_${options}" links)
    string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_RUNS_WITH_${options}" runs)
    # ld only warns about a -z keyword it does not know: "-z KEYWORD ignored".
    check_cxx_source_compiles("${probe}" ${links} FAIL_REGEX "ignored")
    # A check is skipped when its variable is defined already, so the run
    # check has a variable of its own, set only by the check.
    set(usable ${${links}})
    if(${links} AND canrun)
      check_cxx_source_runs("${probe}" ${runs})
      set(usable ${${runs}})
    endif()
    if(usable)
      list(APPEND lean -Wl,${option})
    else()
      list(POP_BACK options)
    endif()
  endforeach()
  target_link_options(${program} PRIVATE ${options})
  if(lean)
    list(JOIN lean " " lean)
    message(STATUS "linkedlistdemo: lean start-up: ${lean}")
  endif()
endfunction()
