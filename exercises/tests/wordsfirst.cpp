// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The exercises' test programs print a failure as a learner reads it: the
// test's words first, then where it happened, in the learner's file where a
// sanitizer named a line there, else which call on which chain, then what
// the sanitizer or GoogleTest said. GoogleTest's own printer would put its
// banners and the test's file and line first, and a sanitizer's report
// before the words.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "chains.hpp"

namespace linkedlistdemo {
namespace {

// The lines of SCOPED_TRACE in a failure's message, without their file and
// line, as one: "on a chain of 1 cell".
std::string traceof(const std::string& message) {
    const std::string marker = "\nGoogle Test trace:\n";
    const std::size_t at = message.find(marker);
    std::string traced;
    for (std::size_t start = at == std::string::npos ? message.size() : at + marker.size();
         start < message.size();) {
        std::size_t end = message.find('\n', start);
        end = end == std::string::npos ? message.size() : end;
        const std::string line = message.substr(start, end - start);
        const std::size_t words = line.find(": ");
        if (words != std::string::npos) {
            traced += (traced.empty() ? "" : ", ") + line.substr(words + 2);
        }
        start = end + 1;
    }
    return traced;
}

// A failure's own words: its message without the trace, and without the
// word "Failed" that ADD_FAILURE puts first.
std::string wordsof(const std::string& message) {
    std::string words = message.substr(0, message.find("\nGoogle Test trace:\n"));
    const std::string failed = "Failed\n";
    if (words.rfind(failed, 0) == 0) {
        words.erase(0, failed.size());
    }
    // Newer GoogleTests end a message with a line feed of their own.
    while (!words.empty() && words.back() == '\n') {
        words.pop_back();
    }
    return words;
}

// Where a failure happened, as its second line says it.
std::string placeof(const std::string& message) {
    const failingcall& call = failing();
    std::string chain = traceof(message);
    if (!call.line.empty()) {
        return "at " + call.line + ", in your file" + (chain.empty() ? "" : ", " + chain);
    }
    if (!call.function.empty()) {
        return "in the call of " + call.function + (chain.empty() ? "" : ", " + chain);
    }
    return chain;
}

void print(const std::string& text) {
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stdout));
}

class wordsfirst : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { failing() = {}; }

    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.passed()) {
            return;
        }
        const std::string place = placeof(result.message());
        print(wordsof(result.message()) + "\n" + (place.empty() ? "" : "  " + place + "\n"));
        failingcall& call = failing();
        if (!call.shown.empty()) {
            print(call.shown + (call.shown.back() == '\n' ? "" : "\n"));
        }
        call.line.clear();
        call.shown.clear();
        static_cast<void>(std::fflush(stdout));
    }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        const ::testing::TestResult& result = *test.result();
        std::string outcome = "[       OK ] ";
        if (result.Failed()) {
            outcome = "[  FAILED  ] ";
        } else if (result.Skipped()) {
            outcome = "[  SKIPPED ] ";
        }
        print(outcome + test.test_suite_name() + "." + test.name() + " (" +
              std::to_string(result.elapsed_time()) + " ms)\n");
        static_cast<void>(std::fflush(stdout));
    }

    // The count, as GoogleTest's own printer ends, for a run in a debugger.
    void OnTestProgramEnd(const ::testing::UnitTest& tests) override {
        const auto counted = [](int count) {
            return std::to_string(count) + (count == 1 ? " test." : " tests.");
        };
        print("[  PASSED  ] " + counted(tests.successful_test_count()) + "\n");
        if (tests.failed_test_count() > 0) {
            print("[  FAILED  ] " + counted(tests.failed_test_count()) + "\n");
        }
        static_cast<void>(std::fflush(stdout));
    }
};

}  // namespace
}  // namespace linkedlistdemo

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new linkedlistdemo::wordsfirst);
    return RUN_ALL_TESTS();
}
