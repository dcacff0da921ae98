# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Removes each file that the install manifest lists: what the last
# cmake --install of this build put. The manifest does not hold the DESTDIR
# of a staged install, so the uninstall is given the same DESTDIR. The
# project's own documentation folder goes too, once it is empty; shared
# folders such as bin/ stay, as after any uninstall.
#
# [DESTDIR=DIR] cmake -D manifest=FILE -D docdir=DIR -P uninstall.cmake
#
# docdir: the documentation folder, CMAKE_INSTALL_DOCDIR: relative to the
# prefix, which the install may have changed, or absolute.
if(NOT EXISTS "${manifest}")
  message(STATUS "uninstall: nothing to remove: no install manifest (${manifest}); "
    "this build has not been installed")
  return()
endif()
file(STRINGS "${manifest}" files)
set(removed 0)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "uninstall: removing ${file}")
    file(REMOVE "${file}")
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
      message(FATAL_ERROR "uninstall: could not remove ${file}")
    endif()
    math(EXPR removed "${removed} + 1")
    get_filename_component(folder "${file}" DIRECTORY)
    if(IS_ABSOLUTE "${docdir}" AND folder STREQUAL "$ENV{DESTDIR}${docdir}" OR
       NOT IS_ABSOLUTE "${docdir}" AND folder MATCHES "/${docdir}$")
      list(APPEND docfolders "${folder}")
    endif()
  else()
    message(STATUS "uninstall: already gone: ${file}")
  endif()
endforeach()
list(REMOVE_DUPLICATES docfolders)
foreach(folder IN LISTS docfolders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(NOT left)
    message(STATUS "uninstall: removing ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
if(removed EQUAL 0)
  message(STATUS "uninstall: nothing to remove: every file of the last install is gone already")
endif()
file(REMOVE "${manifest}")
