# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The libcxx preset names g++ as its C++ compiler, as the strict presets'
# first one does: g++ has no -stdlib, and libc++ is clang++'s. The
# configure preset fails on its check of the compiler.
# shellcheck shell=sh
# knownbad preset.libcxx: g++: error: unrecognized command-line option
sed -i '/^      "name": "libcxx",$/,/^    }/s/"CMAKE_CXX_COMPILER": "clang++"/"CMAKE_CXX_COMPILER": "g++"/' CMakePresets.json
sed -n '/^      "name": "libcxx",$/,/^    }/p' CMakePresets.json | grep -q '"CMAKE_CXX_COMPILER": "g++"'
