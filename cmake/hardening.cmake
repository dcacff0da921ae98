# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The run-time protections that distributions build with, after the OpenSSF
# "Compiler Options Hardening Guide for C and C++". Each flag is added only
# where this toolchain accepts it, so that clang and the Windows cross build
# keep building. The flags go after a packager's CXXFLAGS and LDFLAGS and
# agree with them: _FORTIFY_SOURCE is set only where the packager has not set
# it. LINKEDLISTDEMO_HARDENING=OFF leaves all of it out, for a distribution
# whose policy sets its own.
#
# Defines linkedlistdemo_hardening, an interface target for the program's own
# code.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

add_library(linkedlistdemo_hardening INTERFACE)

# A toolchain that only warns about a flag does not honour it either.
set(linkedlistdemo_refused "[Ww]arning|[Uu]nrecognized|[Uu]nknown|[Uu]nsupported|not supported|ignored")

# Which C++ library this is: its checks, and its static archive, differ.
check_cxx_source_compiles([[
#include <cstddef>
#ifndef _LIBCPP_VERSION
#error not libc++
#endif
int main() { return 0; }]] LINKEDLISTDEMO_LIBCXX)

if(NOT LINKEDLISTDEMO_HARDENING)
  message(STATUS "linkedlistdemo: hardening: none of the project's own flags, as "
    "LINKEDLISTDEMO_HARDENING=OFF asks; the toolchain's and the packager's flags stand")
  return()
endif()

set(linkedlistdemo_compileflags -fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^([Xx]86_64|AMD64|amd64|i[3-6]86|x86)$")
  list(APPEND linkedlistdemo_compileflags -fcf-protection=full)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  # Return addresses signed (pac-ret) and branch targets marked (BTI).
  list(APPEND linkedlistdemo_compileflags -mbranch-protection=standard)
endif()
set(linkedlistdemo_linkflags -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)

set(linkedlistdemo_hardened "")
set(linkedlistdemo_unhardened "")

# A function with a buffer on its stack, for the stack protector to guard.
set(linkedlistdemo_probe [[
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
    char buffer[8];
    std::strncpy(buffer, argv[0], sizeof buffer);
    std::printf("%.*s", argc, buffer);
    return 0;
}]])

# Some targets need a flag at the link too: the stack protector's run-time
# support is a library of its own on MinGW-w64.
foreach(flag IN LISTS linkedlistdemo_compileflags)
  string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_COMPILER_TAKES${flag}" accepted)
  # As a definition, the flag reaches the compile only, as a compile option does.
  set(CMAKE_REQUIRED_DEFINITIONS "${flag}")
  check_cxx_source_compiles("${linkedlistdemo_probe}" ${accepted}
    FAIL_REGEX "${linkedlistdemo_refused}")
  if(NOT ${accepted})
    set(CMAKE_REQUIRED_LINK_OPTIONS "${flag}")
    check_cxx_source_compiles("${linkedlistdemo_probe}" ${accepted}_AT_LINK
      FAIL_REGEX "${linkedlistdemo_refused}")
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
  endif()
  unset(CMAKE_REQUIRED_DEFINITIONS)
  if(${accepted})
    target_compile_options(linkedlistdemo_hardening INTERFACE ${flag})
    list(APPEND linkedlistdemo_hardened ${flag})
  elseif(${accepted}_AT_LINK)
    target_compile_options(linkedlistdemo_hardening INTERFACE ${flag})
    target_link_options(linkedlistdemo_hardening INTERFACE ${flag})
    list(APPEND linkedlistdemo_hardened "${flag} (at the link too)")
  else()
    list(APPEND linkedlistdemo_unhardened ${flag})
  endif()
endforeach()

# Level 3 needs optimisation, without which glibc warns, and a compiler that
# knows __builtin_dynamic_object_size (g++ 12, clang 9); glibc warns that an
# older one gets level 2, which is then asked for as such. Where the C
# library has no fortified functions, the check's link fails or warns.
#
# A level the packager set in the flags is theirs to choose, and is kept.
string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
set(given "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
foreach(type IN LISTS CMAKE_CONFIGURATION_TYPES)
  string(TOUPPER "${type}" type)
  string(APPEND given " ${CMAKE_CXX_FLAGS_${type}}")
endforeach()
set(levels 3 2)
if(given MATCHES "(^| )(-[DU] ?_FORTIFY_SOURCE(=[^ ]*)?)")
  set(levels "")
  list(APPEND linkedlistdemo_hardened "${CMAKE_MATCH_2} (the packager's, kept)")
  message(STATUS "linkedlistdemo: _FORTIFY_SOURCE: keeps the packager's ${CMAKE_MATCH_2}")
endif()
foreach(level IN LISTS levels)
  set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
  check_cxx_source_compiles("${linkedlistdemo_probe}" LINKEDLISTDEMO_COMPILER_TAKES_FORTIFY_SOURCE_${level}
    FAIL_REGEX "${linkedlistdemo_refused}")
  unset(CMAKE_REQUIRED_FLAGS)
  if(LINKEDLISTDEMO_COMPILER_TAKES_FORTIFY_SOURCE_${level})
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    target_compile_options(linkedlistdemo_hardening INTERFACE
      "$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=${level}>")
    list(APPEND linkedlistdemo_hardened "-D_FORTIFY_SOURCE=${level} (optimised builds)")
    break()
  endif()
  list(APPEND linkedlistdemo_unhardened -D_FORTIFY_SOURCE=${level})
endforeach()

# The C++ library's own checks, such as the bounds of operator[]. Each
# library has its own macro: libstdc++ _GLIBCXX_ASSERTIONS; libc++ a
# hardening mode from version 18, _LIBCPP_ENABLE_ASSERTIONS in 15 to 17, and
# _LIBCPP_DEBUG=0 before. The probe compiles with the macro and fails where
# the library does not know it.
if(LINKEDLISTDEMO_LIBCXX)
  set(candidates
    "_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST|_LIBCPP_HARDENING_MODE_FAST"
    "_LIBCPP_ENABLE_ASSERTIONS=1|_LIBCPP_ENABLE_ASSERTIONS_DEFAULT"
    "_LIBCPP_DEBUG=0|_LIBCPP_DEBUG_LEVEL")
else()
  set(candidates "_GLIBCXX_ASSERTIONS|__GLIBCXX__")
endif()
set(linkedlistdemo_assertions "")
foreach(candidate IN LISTS candidates)
  string(REPLACE "|" ";" candidate "${candidate}")
  list(GET candidate 0 macro)
  list(GET candidate 1 sign)
  string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LIBRARY_TAKES_${macro}" accepted)
  set(CMAKE_REQUIRED_DEFINITIONS "-D${macro}")
  check_cxx_source_compiles("
#include <vector>
#ifndef ${sign}
#error the library does not know the macro
#endif
int main(int argc, char**) { std::vector<int> v(4); return v[static_cast<unsigned>(argc) % 4]; }"
    ${accepted} FAIL_REGEX "${linkedlistdemo_refused}")
  unset(CMAKE_REQUIRED_DEFINITIONS)
  if(${accepted})
    set(linkedlistdemo_assertions ${macro})
    break()
  endif()
endforeach()
if(linkedlistdemo_assertions)
  target_compile_definitions(linkedlistdemo_hardening INTERFACE ${linkedlistdemo_assertions})
  list(APPEND linkedlistdemo_hardened -D${linkedlistdemo_assertions})
  message(STATUS "linkedlistdemo: the C++ library's checks: -D${linkedlistdemo_assertions}")
else()
  list(APPEND linkedlistdemo_unhardened "the C++ library's checks")
endif()

foreach(flag IN LISTS linkedlistdemo_linkflags)
  string(MAKE_C_IDENTIFIER "LINKEDLISTDEMO_LINKER_TAKES${flag}" accepted)
  check_linker_flag(CXX "${flag}" ${accepted})
  if(${accepted})
    target_link_options(linkedlistdemo_hardening INTERFACE ${flag})
    list(APPEND linkedlistdemo_hardened ${flag})
  else()
    list(APPEND linkedlistdemo_unhardened ${flag})
  endif()
endforeach()

list(JOIN linkedlistdemo_hardened " " hardened)
message(STATUS "linkedlistdemo: hardened with ${hardened}")
if(linkedlistdemo_unhardened)
  list(JOIN linkedlistdemo_unhardened " " unhardened)
  message(STATUS "linkedlistdemo: not hardened with ${unhardened}: this toolchain refuses them")
endif()
