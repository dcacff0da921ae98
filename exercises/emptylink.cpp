// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What a crash in an exercise means. The exercises are built with the
// sanitizer's check of every link that is followed: a function that follows
// the empty link stops there, and the sanitizer names the function and the
// line, in the learner's own file. This adds what that means, and what to
// do next.
#include <cstdio>

#include <sanitizer/common_interface_defs.h>

// The sanitizer's own setting, read when the test program starts: a report
// comes with the calls that led to it.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

void explain() {
    static_cast<void>(std::fputs(
        "\n"
        "A report above that says \"null pointer\" means that a function followed the empty\n"
        "link (nullptr): it read or changed ->next or ->value through a link that points at no\n"
        "cell, such as the next of the last cell, or the first of an empty chain. The first\n"
        "line under the report, #0, names that function and its line in your file. Check the\n"
        "link for nullptr before you follow it there. doc/exercises.md says how to watch it\n"
        "happen in gdb.\n",
        stderr));
}

// Set before any test runs.
struct explainer {
    explainer() noexcept { __sanitizer_set_death_callback(explain); }
};
const explainer explaining;

}  // namespace
