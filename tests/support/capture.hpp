// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// What a piece of code writes on the standard descriptors, caught on real
// kernel objects, on POSIX and on Windows alike.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace capture {

// The bytes a line terminator becomes on a text-mode descriptor.
#ifdef _WIN32
inline constexpr const char* newline = "\r\n";
#else
inline constexpr const char* newline = "\n";
#endif

// Runs action with standard output going to a channel that keeps each write
// apart, untranslated: a message socket pair on POSIX, a message-mode
// named pipe on Windows. Returns each write it made. Standard output is
// restored before an exception from action is passed on. On POSIX, action's
// writes fail once the socket is full, and then writesof throws
// std::length_error: code that writes without end fails at once.
std::vector<std::string> writesof(const std::function<void()>& action);

// Runs action with standard output on a descriptor open for reading only,
// where every write fails. Standard output is restored before an exception
// from action is passed on.
void withunwritableoutput(const std::function<void()>& action);

// What a run left on the standard descriptors, and the status it returned.
struct captured {
    int status;
    std::string out;
    std::string err;
};

// Runs run with standard output and standard error going to files, in text
// mode, and returns what reached them. On POSIX run runs in a child process,
// as the program runs once a process, and one that writes more than most
// bytes to either is stopped at the first byte too many; textrun then throws
// std::length_error.
captured textrun(const std::function<int()>& run, std::size_t most);

#ifdef _WIN32
// A temporary file that a child process can inherit, gone once closed. (On
// POSIX, harness::temporaryfile.)
HANDLE temporaryfile();

// Everything in a file, from its start. (On POSIX, harness::filecontents.)
std::string contents(HANDLE file);
#endif

// Replaces every line feed in text by the bytes of a line terminator.
std::string ontextdevice(const std::string& text);

// Names each case of a table after its name member, for the test's name and
// for failure messages.
struct byname {
    template <typename info>
    std::string operator()(const info& test) const {
        return test.param.name;
    }
};

}  // namespace capture
