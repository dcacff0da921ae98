# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# A new source of the tests' support, named .cc as Google's style names
# them, indented by two, not as .clang-format says.
# shellcheck shell=sh
# knownbad format: files are not formatted as .clang-format says: tests/support/descriptors.cc
printf '#include <unistd.h>\n\nnamespace descriptors {\n\n// Whether fd is open.\nbool isopen(int fd) {\n  return ::fcntl(fd, 1) != -1;\n}\n\n}  // namespace descriptors\n' >tests/support/descriptors.cc
