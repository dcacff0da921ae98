// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What a crash in an exercise means. The exercises are built with the
// sanitizers' check of every link that is followed: a function that follows
// the empty link, or a link to a freed cell, stops there, and the sanitizer
// names the function and the line, in the learner's own file. Every report ends in an abort, which
// a debugger stops at with the faulty function's frame still there; this adds, as the abort
// happens, what that means and what to do next.
#include <csignal>
#include <cstring>

#include <unistd.h>

#include "judge.hpp"

// The sanitizers' own settings, read when the test program starts: a report
// comes with the calls that led to it, and ends the test with an abort.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}

namespace {

constexpr const char* explanation =
    "\n"
    "A report above that says \"null pointer\" means that a function followed the empty\n"
    "link (nullptr): it read or changed ->next or ->value through a link that points at no\n"
    "cell, such as the next of the last cell, or the first of an empty chain.\n"
    "\"heap-use-after-free\" means that it followed a dangling link, to a cell that delete\n"
    "freed: keep the cell's next before you delete the cell. \"double-free\" means that it\n"
    "deleted a cell twice, and \"detected memory leaks\" that cells were made and never\n"
    "freed. The first line under the report that is in your file names the function and\n"
    "its line. doc/exercises.md says how to watch it happen in gdb.\n";

// Runs as the abort happens; write is safe in a signal handler, and the
// abort goes on once the handler returns. A call that runs apart is
// explained by the test program instead, in words of its own kind, before
// the report.
extern "C" void explain(int /*signal*/) {
    if (!linkedlistdemo::callsfenced()) {
        static_cast<void>(write(STDERR_FILENO, explanation, std::strlen(explanation)));
    }
}

// Set before any test runs.
struct explainer {
    explainer() noexcept { static_cast<void>(std::signal(SIGABRT, explain)); }
};
const explainer explaining;

}  // namespace
