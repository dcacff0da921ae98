// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "demonstration.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "celllist.hpp"
#include "textstream.hpp"

namespace linkedlistdemo {

namespace {

// The demonstration itself, step by step, as its output tells it.
void script() {
    // head is the list's first cell, for the whole run. temp is each new
    // cell in turn, while its value is set and while it is linked in. Both
    // are static, so that they outlive the run: the cells are never freed,
    // and through these links they stay reachable until the process ends,
    // where a leak checker sees them as in use, not lost. A run starts with
    // temp empty, as the first run of a process does, also when the tests
    // run the demonstration again.
    static link head = nullptr;
    static link temp = nullptr;
    temp = nullptr;

    head = createcell();
    put_line(
        "This program creates 2 cells of values 1 and 3 and links them. It then creates a cell "
        "of value 2 puts this cell between cells 1 and 3.");
    head->value = 1;

    // The list 1, 3: the head's next is linked to the new cell.
    temp = createcell();
    temp->value = 3;
    head->next = temp;
    put_line("Initial cell values of linked list are");
    printlinks(head);

    // The cell holding 2 goes between 1 and 3: right after the head.
    temp = createcell();
    temp->value = 2;
    put_line("Creating a cell with a value of 2");
    insertafter(head, temp);
    put_line("Putting cell 2 between cells 1 and 3");
    put_line("Final Cell Values in linked list are");
    printlinks(head);

    put("The program ended successfully.");
}

// Writes "\nraised NAME : MESSAGE\n" to standard error in one write, composed
// on the stack: the heap may be what failed.
void report(std::string_view name, std::string_view message) noexcept {
    std::array<char, 256> text{};
    std::size_t length = 0;
    const auto append = [&text, &length](std::string_view part) {
        const std::size_t count = std::min(part.size(), text.size() - length);
        std::copy_n(part.begin(), count, text.begin() + static_cast<std::ptrdiff_t>(length));
        length += count;
    };
    append("\nraised ");
    append(name);
    append(" : ");
    append(message);
    append("\n");
    put_error(std::string_view(text.data(), length));
}

}  // namespace

int demonstrate() {
    setup_streams();

    std::string_view name;
    std::string_view message;
    try {
        script();
    } catch (const std::bad_alloc&) {
        name = "STORAGE_ERROR";
        message = "heap exhausted";
    } catch (const devicefailure& failure) {
        name = "DEVICE_ERROR";
        message = failure.message;
    }

    // The end of the run completes the last line, after a failure too. When
    // that fails, the program itself cannot end properly, and that is what
    // gets reported.
    try {
        terminate_line();
    } catch (const devicefailure& failure) {
        name = "PROGRAM_ERROR";
        message = failure.message;
    }

    if (name.empty()) {
        return 0;
    }
    report(name, message);
    return 1;
}

}  // namespace linkedlistdemo
