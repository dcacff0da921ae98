// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The demonstration run: builds the list 1, 3, prints it, links a cell
// holding 2 in between, prints the list again and ends with a fixed message.
#pragma once

namespace linkedlistdemo {

// Runs the whole demonstration, from setting up the streams to completing the
// last line. A failure stops the script at the failing step and is reported
// once, on standard error. Returns the exit status: 0 after a complete run, 1
// after a failure.
int demonstrate();

}  // namespace linkedlistdemo
