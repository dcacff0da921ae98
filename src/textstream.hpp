// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The standard output text stream: the program's one output channel.
//
// Every operation composes its bytes in memory and hands them to the
// operating system in one unbuffered write, in call order; put_line of a
// text longer than 512 characters alone makes two, the text's head and then
// its last 512 characters with the terminator. The stream
// remembers the column, so that the end of the run can complete an
// unfinished line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace linkedlistdemo {

// Raised when the operating system takes less than a whole write.
struct devicefailure {
    const char* message;  // which kind of write failed
};

// The two messages a devicefailure carries.
inline constexpr const char* textnotwritten = "text not completely written to standard output";
inline constexpr const char* terminatornotwritten =
    "line terminator not written to standard output";

// The width of a number field. Bounded, so that a whole field fits on the stack.
using fieldwidth = std::uint8_t;

// Sets the streams up once, before any output: the column is 1, and a
// failed write comes back as a failed write instead of a signal.
void setup_streams();

// Writes the text unchanged and adds its length to the column.
void put(std::string_view text);

// Writes the decimal image of number, padded with spaces on the left to at
// least width characters, and adds the field's length to the column.
void put(std::int32_t number, fieldwidth width);

// Writes the text and a line terminator; the column is 1 afterwards.
void put_line(std::string_view text);

// Writes a line terminator; the column is 1 afterwards.
void new_line();

// Completes an unfinished line: new_line when the column is not 1.
void terminate_line();

// 1 plus the characters written since the last line terminator.
std::size_t column();

// Writes the text to standard error in one write. There is nowhere left to
// report a failure of this write to, so it is not reported.
void put_error(std::string_view text) noexcept;

}  // namespace linkedlistdemo
