# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The run-time protections that distributions build with, after the OpenSSF
# "Compiler Options Hardening Guide for C and C++":
# linkedlistdemo_harden(FAMILY) defines the interface target
# linkedlistdemo_hardening for the program's own code. FAMILY is the
# compiler's family of flags: GNU (GCC and Clang), MSVC (cl and clang-cl),
# or NONE. With GNU, each flag goes in where this toolchain takes it, after
# a packager's CXXFLAGS and LDFLAGS; a _FORTIFY_SOURCE level that the
# packager set, even inside -Wp, is theirs and is kept. MSVC gets its
# conventional set, untested: no machine here has MSVC.
# LINKEDLISTDEMO_HARDENING=OFF leaves all of it out, for a distribution
# whose policy sets its own.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

function(linkedlistdemo_harden family)
  add_library(linkedlistdemo_hardening INTERFACE)
  set(CMAKE_REQUIRED_QUIET ON)
  if(NOT LINKEDLISTDEMO_HARDENING)
    message(STATUS "linkedlistdemo: hardening: none of the project's own flags, as "
      "LINKEDLISTDEMO_HARDENING=OFF asks; the toolchain's and the packager's flags stand")
    return()
  elseif(family STREQUAL "MSVC")
    # Control Flow Guard, and an image that is randomised and whose data
    # does not execute.
    target_compile_options(linkedlistdemo_hardening INTERFACE /guard:cf)
    target_link_options(linkedlistdemo_hardening INTERFACE /guard:cf /DYNAMICBASE /NXCOMPAT)
    message(STATUS "linkedlistdemo: hardened with MSVC's /guard:cf /DYNAMICBASE /NXCOMPAT")
    return()
  elseif(NOT family STREQUAL "GNU")
    message(STATUS "linkedlistdemo: hardening: none of the project's own flags, which are "
      "GCC's, Clang's and MSVC's, not ${CMAKE_CXX_COMPILER_ID}'s")
    return()
  endif()
  set(taken "")
  set(refused "")

  set(flags -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^([Xx]86_64|AMD64|amd64|i[3-6]86|x86)$")
    list(APPEND flags -fcf-protection=full)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    # Return addresses signed (pac-ret) and branch targets marked (BTI).
    list(APPEND flags -mbranch-protection=standard)
  endif()
  foreach(flag IN LISTS flags)
    string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_COMPILER_TAKES${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
      target_compile_options(linkedlistdemo_hardening INTERFACE ${flag})
      list(APPEND taken ${flag})
    else()
      list(APPEND refused ${flag})
    endif()
  endforeach()
  if(MINGW AND LINKEDLISTDEMO_COMPILER_TAKES_fstack_protector_strong)
    # MinGW-w64's stack protector is a library of its own, which the link needs.
    target_link_options(linkedlistdemo_hardening INTERFACE -fstack-protector-strong)
  endif()

  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  string(REGEX MATCHALL "-[DU] *_FORTIFY_SOURCE(=[0-9]*)?" packagers
    "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  if(packagers)
    list(GET packagers -1 packagers)
    list(APPEND taken "${packagers} (the packager's, kept)")
    message(STATUS "linkedlistdemo: _FORTIFY_SOURCE: keeps the packager's ${packagers}")
  else()
    # The level the C library applies: 3 needs optimisation and a compiler
    # with __builtin_dynamic_object_size (g++ 12, clang 9), and glibc gives
    # an older one 2, which is then asked for as such.
    foreach(level 3 2)
      set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
      check_cxx_source_compiles("#include <cstdio>
#if defined(__USE_FORTIFY_LEVEL)
#define APPLIED __USE_FORTIFY_LEVEL
#elif defined(__MINGW_FORTIFY_LEVEL)
#define APPLIED __MINGW_FORTIFY_LEVEL
#else
#define APPLIED 0
#endif
#if APPLIED != ${level}
#error the C library does not fortify at this level
#endif
int main() {}" LINKEDLISTDEMO_FORTIFIES_AT_${level})
      if(LINKEDLISTDEMO_FORTIFIES_AT_${level})
        set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
        target_compile_options(linkedlistdemo_hardening INTERFACE
          "$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=${level}>")
        list(APPEND taken "-D_FORTIFY_SOURCE=${level} (optimised builds)")
        break()
      endif()
      list(APPEND refused -D_FORTIFY_SOURCE=${level})
    endforeach()
  endif()

  # The C++ library's own checks, such as the bounds of operator[]. Each
  # library has its macro: libstdc++ _GLIBCXX_ASSERTIONS; libc++ a hardening
  # mode from version 18, _LIBCPP_ENABLE_ASSERTIONS in 15 to 17, and
  # _LIBCPP_DEBUG=0 before. A macro is taken where the library defines what
  # goes with it.
  foreach(candidate "_GLIBCXX_ASSERTIONS|__GLIBCXX__"
      "_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST|_LIBCPP_HARDENING_MODE_FAST"
      "_LIBCPP_ENABLE_ASSERTIONS=1|_LIBCPP_ENABLE_ASSERTIONS_DEFAULT"
      "_LIBCPP_DEBUG=0|_LIBCPP_DEBUG_LEVEL")
    string(REPLACE "|" ";" candidate "${candidate}")
    list(GET candidate 0 macro)
    list(GET candidate 1 sign)
    string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LIBRARY_TAKES_${macro}" accepted)
    set(CMAKE_REQUIRED_DEFINITIONS -D${macro})
    check_cxx_source_compiles("#include <vector>\n#ifndef ${sign}\n#error\n#endif\nint main() {}" ${accepted})
    if(${accepted})
      target_compile_definitions(linkedlistdemo_hardening INTERFACE ${macro})
      list(APPEND taken -D${macro})
      message(STATUS "linkedlistdemo: the C++ library's checks: -D${macro}")
      break()
    endif()
  endforeach()
  if(NOT ${accepted})
    list(APPEND refused "the C++ library's checks")
  endif()

  foreach(flag -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
    string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LINKER_TAKES${flag}" accepted)
    check_linker_flag(CXX "${flag}" ${accepted})
    if(${accepted})
      target_link_options(linkedlistdemo_hardening INTERFACE ${flag})
      list(APPEND taken ${flag})
    else()
      list(APPEND refused ${flag})
    endif()
  endforeach()

  list(JOIN taken " " taken)
  message(STATUS "linkedlistdemo: hardened with ${taken}")
  if(refused)
    list(JOIN refused " " refused)
    message(STATUS "linkedlistdemo: not hardened with ${refused}: this toolchain refuses them")
  endif()
endfunction()
