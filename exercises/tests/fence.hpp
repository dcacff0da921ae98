// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The fence around a call of the learner's code, on Linux: a process that
// has fenced itself can read only what it was given, can write only to the
// descriptors it kept, and can reach no other process, no network and no
// part of the kernel that could let it out. It stays fenced for good, and so
// do the threads it starts. All of it comes from what the kernel gives an
// ordinary user, without privilege: resource limits, Landlock and seccomp.
#pragma once

#include <string>
#include <vector>

namespace linkedlistdemo {

// What this kernel gives for a fence: Landlock's ABI version (0 when it has
// none) and whether seccomp filters can be set.
struct fencesupport {
    int landlock = 0;
    bool seccomp = false;
};
fencesupport fencesupported();

// Fences the calling process for good, before it loads and runs a learner's
// code:
//  - closes every descriptor but 0, 1 and 2;
//  - limits its processor time to processorseconds (SIGXCPU, then SIGKILL a
//    second later), and lets it write no core file and no byte to any
//    regular file, even one it holds open: its output must go to pipes;
//  - drops every capability, so that a process of root's is held as one of
//    an ordinary user's;
//  - with Landlock: lets it read, and map or run, only what is under the
//    folders and files of readable (one that does not exist is skipped),
//    and read /dev/null, /dev/zero and /dev/urandom; it can create, change,
//    rename or remove no file anywhere, use no network port, and signal or
//    reach no process outside its own;
//  - with seccomp: refuses the calls that would reach other processes, the
//    network, new programs, the file system's contents or the kernel's
//    state; fence.cpp says which, and how each is refused.
// Every thread of the process is fenced at once; where Landlock's ABI is
// older than 8, Landlock holds only this thread and those it starts, so
// call it before starting any, as in a child just forked.
// readable must hold what the loaded code needs: /usr, /lib, /lib64,
// /etc/ld.so.cache, /proc/self, the folder of the learner's shared object,
// and the test program's own file, from which a sanitizer names the lines
// of a report. Throws std::invalid_argument for less than a second, and
// std::runtime_error, saying what could not be set up, when seccomp cannot
// be set, or when Landlock is required and missing: those before it changes
// anything. Should a later step fail, which a kernel that has the calls
// does not do, the process is left part fenced, and must end without
// running the learner's code.
void fence(const std::vector<std::string>& readable, int processorseconds, bool landlockrequired);

}  // namespace linkedlistdemo
