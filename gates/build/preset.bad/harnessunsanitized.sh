# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The harness's tests, which start the real program in children, are
# compiled without AddressSanitizer, which a contributor thought would
# trouble the children: the option comes after the preset's flags, which
# the compile command still shows, and takes them back.
# shellcheck shell=sh
# knownbad preset.asan: tests/CMakeFiles/linkedlistdemo_tests.dir/harness_test.cpp.o is not compiled with AddressSanitizer
sed -i 's/^target_include_directories(linkedlistdemo_tests PRIVATE support ${CMAKE_CURRENT_BINARY_DIR}\/golden)$/&\nset_source_files_properties(harness_test.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=address)/' tests/CMakeLists.txt
grep -q '^set_source_files_properties(harness_test.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=address)$' tests/CMakeLists.txt
