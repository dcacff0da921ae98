// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The fixture of the exercises' tests. It is a file of its own, compiled
// once for all of them: each exercise's test program links it.
#include "chains.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "noted.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace linkedlistdemo {
namespace {

// Whether a debugger may hold the program: then only processor time counts.
bool maybedebugged() {
#if defined(_WIN32)
    return IsDebuggerPresent() != 0;
#elif defined(__linux__)
    // The calls run in the test program, and so this watch, only where a
    // debugger holds it (judge.hpp).
    return !callsfenced();
#else
    return true;
#endif
}

// The processor time that the test program has used, in seconds.
double processortime() {
#ifdef _WIN32
    // On Windows, clock() counts time on the clock.
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    // The call needs room for all four times, though only kernel and user are summed. If it fails,
    // the reading is 0.
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user) == 0) {
        return 0.0;
    }
    // A FILETIME counts units of 100 ns in two 32-bit halves. The high half is widened before the
    // shift, since a 32-bit value cannot be shifted by 32; a high half of 0 and a low half of
    // 50000000 give 5.0 seconds.
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32U) |
                                   time.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

}  // namespace

std::string neverreturned(const std::string& test) {
    return "\n" + test + " stopped: the function it tests did not return within " +
           std::to_string(patience) +
           " seconds.\n"
           "Does a loop in it never move on? A walk along the chain must take the next\n"
           "link each time round (each = each->next), and stop at the empty link.\n";
}

namespace {

std::uint32_t gradingseed() {
    const char* const given = std::getenv("LINKEDLISTDEMO_SEED");
    return given != nullptr && *given != '\0'
               ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
               : 1U;
}

}  // namespace

std::vector<std::vector<std::int32_t>> gradedchains() {
    // mt19937's numbers are the same with every C++ library, so that a seed
    // makes the same chains wherever it is given; the distributions are not.
    std::mt19937 numbers(gradingseed());
    const std::array<std::int32_t, 4> extremes{INT32_MIN, INT32_MAX, -1, 0};
    std::vector<std::vector<std::int32_t>> made;
    for (const std::size_t length : {0U, 1U, 2U, 3U, 6U, 7U, 17U, 64U, 300U}) {
        std::vector<std::int32_t> values;
        for (std::size_t each = 0; each < length; ++each) {
            const std::uint32_t kind = numbers() % 4U;
            if (kind == 0) {
                values.push_back(extremes.at(numbers() % extremes.size()));
            } else if (kind == 1) {
                // A few small values, so that some repeat.
                values.push_back(static_cast<std::int32_t>(numbers() % 7U) - 3);
            } else {
                values.push_back(static_cast<std::int32_t>(numbers()));
            }
        }
        made.push_back(values);
    }
    return made;
}

std::mt19937& gradedpicks() {
    static std::mt19937 numbers(gradingseed() + 1U);
    return numbers;
}

std::string ongradedchain(const std::vector<std::int32_t>& values) {
    std::string text =
        onchainof(values.size()) + " made for grading with seed=" + std::to_string(gradingseed());
    for (std::size_t each = 0; each < values.size() && each < 5; ++each) {
        text += (each == 0 ? ": { " : ", ") + std::to_string(values[each]);
    }
    return values.empty() ? text : text + (values.size() > 5 ? ", ... }" : " }");
}

std::string onchainof(std::size_t length) {
    return "on a chain of " + std::to_string(length) + (length == 1 ? " cell" : " cells");
}

// The entry in madewith is what wrongwith later compares the cell against, and what TearDown frees
// it by.
link chains::cellof(std::int32_t value) {
    const link made = createcell();
    made->value = value;
    madewith[made] = value;
    return made;
}

cells chains::chainof(std::size_t length) {
    return chainwith(
        {chainvalues.begin(), chainvalues.begin() + static_cast<std::ptrdiff_t>(length)});
}

// Unlike a cell from cellof alone, these cells also go into chained, so that lost can tell a cell
// dropped from a chain from one never linked in.
cells chains::chainwith(const std::vector<std::int32_t>& values) {
    cells chain;
    for (const std::int32_t value : values) {
        chain.push_back(cellof(value));
        chained.push_back(chain.back());
        if (chain.size() > 1) {
            // The cell before the new one is at size - 2: for the values 4 and 7, the second round
            // sets chain[0]->next to chain[1].
            chain[chain.size() - 2]->next = chain.back();
        }
    }
    return chain;
}

// Looks the cell up by its address, not its value, so two cells holding the same value are told
// apart.
std::string chains::placein(const cells& chain, link found) const {
    if (found == nullptr) {
        return "the empty link";
    }
    const auto place = std::find(chain.begin(), chain.end(), found);
    if (place == chain.end()) {
        return madewith.count(found) == 0 ? shown(found) : "a cell that is not in the chain";
    }
    return "its cell " + std::to_string(place - chain.begin() + 1) + ", which holds " +
           std::to_string(madewith.at(found));
}

void chains::forget(link made) {
    if (madewith.count(made) != 0 && callsfenced()) {
        // The call freed the cell, or left it, in its own process; here it is
        // still this program's, to free.
        delete made;
    }
    madewith.erase(made);
    chained.erase(std::remove(chained.begin(), chained.end(), made), chained.end());
}

std::string chains::shown(link first) const {
    if (first == nullptr) {
        return "the empty link";
    }
    if (madewith.count(first) == 0) {
        return "a cell that the test did not make: link the cells you are given, not copies "
               "of them, and make no cell";
    }
    std::string text = "the chain {";
    std::size_t count = 0;
    for (link each = first; each != nullptr; each = each->next) {
        if (++count > madewith.size()) {
            return text + " ... } that does not end";
        }
        if (madewith.count(each) == 0) {
            // Not one of the test's cells: neither read nor followed.
            return text + ", ... } that goes on to a cell that the test did not make";
        }
        text += (count == 1 ? " " : ", ") + std::to_string(each->value);
    }
    return text + " }";
}

// Takes the values from madewith, not from the cells, so the message stays right even when the
// function has overwritten them.
std::string chains::valuesof(const cells& chain) const {
    std::string text = "{";
    for (const link each : chain) {
        text += (each == chain.front() ? " " : ", ") + std::to_string(madewith.at(each));
    }
    return text + " }";
}

std::string chains::wrongwith(link first, const cells& expected) const {
    for (const auto& [made, value] : madewith) {
        if (made->value != value) {
            return "the cell made with " + std::to_string(value) + " now holds " +
                   std::to_string(made->value) + ": no cell's value may change, only links";
        }
    }
    cells seen;
    for (link each = first; each != nullptr; each = each->next) {
        const std::string place = "its cell " + std::to_string(seen.size() + 1);
        if (madewith.count(each) == 0) {
            return place +
                   " is a cell that the test did not make: link the cells you are given, "
                   "not copies of them, and make no cell";
        }
        if (std::find(seen.begin(), seen.end(), each) != seen.end()) {
            return place + " is the cell holding " + std::to_string(each->value) +
                   " again: the chain does not end, since a cell links back to one before it";
        }
        if (seen.size() == expected.size()) {
            return "it goes on past its last cell, to the cell holding " +
                   std::to_string(each->value);
        }
        if (each != expected[seen.size()]) {
            return place + " is the cell holding " + std::to_string(each->value) +
                   ", where the cell holding " +
                   std::to_string(madewith.at(expected[seen.size()])) + " must be" +
                   lost(first, expected);
        }
        seen.push_back(each);
    }
    if (seen.empty() && !expected.empty()) {
        return "it is the empty link";
    }
    if (seen.size() < expected.size()) {
        return "it ends after " + std::to_string(seen.size()) +
               (seen.size() == 1 ? " cell" : " cells") + ", before the cell holding " +
               std::to_string(madewith.at(expected[seen.size()])) + lost(first, expected);
    }
    return "";
}

std::string chains::lost(link first, const cells& expected) const {
    cells reached;
    for (link each = first;
         each != nullptr && madewith.count(each) != 0 && reached.size() <= madewith.size();
         each = each->next) {
        reached.push_back(each);
    }
    std::string values;
    std::size_t count = 0;
    for (const link each : expected) {
        if (std::find(chained.begin(), chained.end(), each) != chained.end() &&
            std::find(reached.begin(), reached.end(), each) == reached.end()) {
            values += (values.empty() ? "" : ", ") + std::to_string(madewith.at(each));
            ++count;
        }
    }
    if (count == 0) {
        return "";
    }
    return count == 1 ? ", and the chain has lost the cell holding " + values +
                            ": the link to it was changed before it was kept"
                      : ", and the chain has lost the cells holding " + values +
                            ": a link to them was changed before it was kept";
}

// ADD_FAILURE does not leave the test, so a caller that must not go on has to check HasFailure
// afterwards.
void chains::expectchain(const char* what, link first, const cells& expected,
                         const std::string& hint) const {
    const std::string fault = wrongwith(first, expected);
    if (!fault.empty()) {
        ADD_FAILURE() << what << " must start the cells " << valuesof(expected) << ", but " << fault
                      << "; " << hint;
    }
}

failingcall& failing() {
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one test that runs
    static failingcall last;
    return last;
}

namespace {

// The test that runs now, for the learner's functions to call through.
chains*& running() {
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one test that runs
    static chains* test = nullptr;
    return test;
}

}  // namespace

bool chains::calllearner(const char* function, const std::function<void(const void*)>& call,
                         const std::vector<changed>& kept) {
    chains* const test = running();
    if (test == nullptr) {
        ADD_FAILURE() << function << " was called outside a test of the chains fixture";
        return false;
    }
    std::vector<changed> all = kept;
    for (const auto& made : test->madewith) {
        all.push_back({made.first, sizeof(cell)});
    }
    const ::testing::TestInfo* const info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "the test";
    callfault fault;
    failing() = {function, "", ""};
    if (!linkedlistdemo::calllearner(function, name, call, all, fault)) {
        failing().line = fault.place;
        failing().shown = fault.shown;
        ADD_FAILURE() << fault.said;
        return false;
    }
    test->takefreed();
    const allocationnotes& noted = notes();
    if (noted.overflowed) {
        ADD_FAILURE() << function << " made or freed storage more than " << notedmost
                      << " times: the exercises make no cell, and free each cell once";
        return false;
    }
    if (noted.madecount > 0) {
        ADD_FAILURE() << function << " made " << noted.madecount
                      << (noted.madecount == 1 ? " cell, or other storage,"
                                               : " cells, or other storage,")
                      << " with new, and did not free it: storage that nothing links to any more "
                         "is lost for good (a leak); the exercises make no cell";
        return false;
    }
    return true;
}

void chains::takefreed() {
    const allocationnotes& kept = notes();
    for (std::size_t each = 0; each < kept.freedcount; ++each) {
        const link freed = static_cast<link>(kept.freed.at(each));
        forget(freed);
    }
}

void chains::SetUp() {
    running() = this;
    if (!callsfenced()) {
        watching = std::thread([this] { watch(); });
    }
}

void chains::TearDown() {
    {
        const std::lock_guard<std::mutex> lock(guard);
        over = true;
    }
    ended.notify_one();
    if (watching.joinable()) {
        watching.join();
    }
    for (const auto& made : madewith) {
        delete made.first;
    }
    running() = nullptr;
}

void chains::watch() {
    const double start = processortime();
    const auto started = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(guard);
    while (!ended.wait_for(lock, std::chrono::milliseconds(100), [this] { return over; })) {
        const std::chrono::duration<double> onclock = std::chrono::steady_clock::now() - started;
        if (processortime() - start > patience ||
            (onclock.count() > clockpatience && !maybedebugged())) {
            // The test's own thread is still in the function, so the test can
            // neither fail nor end: the program ends here, after what gtest
            // has written so far.
            const ::testing::TestInfo* const test =
                ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string name = test != nullptr
                                         ? std::string(test->test_suite_name()) + "." + test->name()
                                         : std::string("the test");
            const std::string message = neverreturned(name);
            static_cast<void>(std::fflush(stdout));
            static_cast<void>(std::fputs(message.c_str(), stderr));
            static_cast<void>(std::fflush(stderr));
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace linkedlistdemo
