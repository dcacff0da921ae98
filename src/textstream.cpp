// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "textstream.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "textstream_platform.hpp"

namespace linkedlistdemo {

namespace {

constexpr char terminator = '\n';

// put_line writes at most this many characters of its text together with the
// terminator, so that the line is composed in a buffer on the stack.
constexpr std::size_t linetail = 512;

// The longest image of a 32-bit number: "-2147483648".
constexpr std::size_t longestimage = 11;

// The column of the process's one standard output.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t currentcolumn = 1;

// The column changes only after the whole write went through.
void write(const char* data, std::size_t size, const char* failure) {
    if (!platform::write_output(data, size)) {
        throw devicefailure{failure};
    }
}

}  // namespace

void setup_streams() {
    platform::setup();
    currentcolumn = 1;
}

void put(std::string_view text) {
    if (text.empty()) {
        return;
    }
    write(text.data(), text.size(), textnotwritten);
    currentcolumn += text.size();
}

void put(std::int32_t number, fieldwidth width) {
    std::array<char, longestimage> image{};
    // Cannot fail: every 32-bit number fits in the image.
    const auto converted = std::to_chars(image.data(), image.data() + image.size(), number);
    const auto length = static_cast<std::size_t>(converted.ptr - image.data());
    std::array<char, std::max<std::size_t>(std::numeric_limits<fieldwidth>::max(), longestimage)>
        field{};
    const std::size_t padding = width > length ? width - length : 0;
    std::fill_n(field.begin(), padding, ' ');
    std::copy_n(image.begin(), length, field.begin() + static_cast<std::ptrdiff_t>(padding));

    write(field.data(), padding + length, textnotwritten);
    currentcolumn += padding + length;
}

void put_line(std::string_view text) {
    if (text.size() > linetail) {
        put(text.substr(0, text.size() - linetail));
        text.remove_prefix(text.size() - linetail);
    }
    std::array<char, linetail + 1> line{};
    std::copy(text.begin(), text.end(), line.begin());
    line.at(text.size()) = terminator;

    write(line.data(), text.size() + 1, textnotwritten);
    currentcolumn = 1;
}

void new_line() {
    write(&terminator, 1, terminatornotwritten);
    currentcolumn = 1;
}

void terminate_line() {
    if (currentcolumn != 1) {
        new_line();
    }
}

std::size_t column() {
    return currentcolumn;
}

void put_error(std::string_view text) noexcept {
    static_cast<void>(platform::write_error(text.data(), text.size()));
}

}  // namespace linkedlistdemo
