# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The tarball's top folder is named after the folder that it is made
# from, which differs from one clone to another.
# shellcheck shell=sh
# knownbad distcheck: the tarball made in another folder differs
sed -i 's/^set(linkedlistdemo_tarball ${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz)$/&\nget_filename_component(linkedlistdemo_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)/' CMakeLists.txt
sed -i 's/^    -D prefix=${PROJECT_NAME}-${PROJECT_VERSION}$/    -D prefix=${linkedlistdemo_folder}/' CMakeLists.txt
grep -q '^    -D prefix=${linkedlistdemo_folder}$' CMakeLists.txt
