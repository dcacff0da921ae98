// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The README and the manual page show the program's output; they must show
// what the real program writes, byte for byte.
#include <cstddef>
#include <string>

#include <fcntl.h>

#include <gtest/gtest.h>

#include "capture.hpp"
#include "expected.hpp"
#include "harness.hpp"

namespace {

// The lines after the first line that is opening, up to the next line that is
// closing, all following section; "" when there is no such block.
std::string block(const std::string& text, const std::string& section, const std::string& opening,
                  const std::string& closing) {
    const std::size_t insection = text.find("\n" + section + "\n");
    if (insection == std::string::npos) {
        return "";
    }
    const std::size_t open = text.find("\n" + opening + "\n", insection);
    if (open == std::string::npos) {
        return "";
    }
    const std::size_t first = open + opening.size() + 2;
    const std::size_t close = text.find("\n" + closing + "\n", first - 1);
    if (close == std::string::npos) {
        return "";
    }
    return text.substr(first, close + 1 - first);
}

// The characters that roff source stands for: \- is a minus, \e a
// backslash, \& nothing.
std::string unroff(const std::string& source) {
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '\\' || i + 1 == source.size()) {
            text += source[i];
            continue;
        }
        switch (source[++i]) {
        case '-': text += '-'; break;
        case 'e': text += '\\'; break;
        case '&': break;
        default: text += "\\?";  // anything else cannot be what the program writes
        }
    }
    return text;
}

// The first line of text that starts with start, without it; "" when there
// is none.
std::string lineafter(const std::string& text, const std::string& start) {
    const std::size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t first = at + (at == 0 ? 0 : 1) + start.size();
    return text.substr(first, text.find('\n', first) - first);
}

std::string readfile(const char* path) {
    return harness::filecontents(harness::openpath(path, O_RDONLY).get());
}

struct document {
    const char* name;
    const char* path;
    std::string (*output)(const std::string& text);  // the output block of the text
};

void PrintTo(const document& shown, std::ostream* out) {
    *out << shown.name;
}

std::string readmeoutput(const std::string& text) {
    return block(text, "## What it prints", "```", "```");
}

std::string manualoutput(const std::string& text) {
    return unroff(block(text, ".SH DESCRIPTION", ".EX", ".EE"));
}

class Documentation : public ::testing::TestWithParam<document> {};

TEST_P(Documentation, ShowsWhatTheProgramWrites) {
    const harness::descriptor out = harness::temporaryfile();
    const harness::descriptor in = harness::openpath("/dev/null", O_RDONLY);
    harness::child running = harness::startchild({in.get(), out.get(), -1},
                                                 harness::execute(LINKEDLISTDEMO_PROGRAM, {}, {}));
    const std::size_t most = expected::outputsize();
    const harness::received got = harness::readfilewhilerunning(running, out.get(), most);
    ASSERT_FALSE(got.toomuch) << "the program wrote more than its " << most << " bytes";
    ASSERT_EQ(running.wait(), "exit 0");
    const std::string written = got.text();
    ASSERT_EQ(written.size(), most);

    const std::string text = readfile(GetParam().path);
    ASSERT_FALSE(text.empty()) << GetParam().path << " is empty";
    EXPECT_EQ(GetParam().output(text), written);
}

INSTANTIATE_TEST_SUITE_P(Files, Documentation,
                         ::testing::Values(document{"Readme", LINKEDLISTDEMO_README, readmeoutput},
                                           document{"ManualPage", LINKEDLISTDEMO_MANUAL,
                                                    manualoutput}),
                         capture::byname());

// The lesson shows the insertion as the code has it.
TEST(Lesson, ShowsTheInsertionAsTheCodeHasIt) {
    const std::string shown =
        block(readfile(LINKEDLISTDEMO_LESSON), "## Where it is in the code", "```cpp", "```");
    ASSERT_NE(shown, "") << "doc/lesson.md has no code block under \"## Where it is in the code\"";
    EXPECT_NE(readfile(LINKEDLISTDEMO_CELLLIST).find(shown), std::string::npos)
        << "src/celllist.cpp does not hold what doc/lesson.md shows:\n"
        << shown;
}

// The newest entry of the release notes is the one home of the version and
// of its date; the build and the manual page take them from there.
TEST(Release, TheBuildAndTheManualPageShowTheNewestReleaseOfTheNotes) {
    const std::string notes = readfile(LINKEDLISTDEMO_NEWS);
    std::string heading = lineafter(notes, "## ");
    if (heading == "Unreleased") {
        // The work since the newest release, which is the heading after it.
        heading = lineafter(notes.substr(notes.find("## Unreleased") + 1), "## ");
    }
    const std::size_t open = heading.find(" (");
    ASSERT_NE(open, std::string::npos) << "NEWS.md: no \"## VERSION (DATE)\" heading";
    ASSERT_EQ(heading.back(), ')') << heading;
    const std::string version = heading.substr(0, open);
    const std::string date = heading.substr(open + 2, heading.size() - open - 3);

    EXPECT_EQ(version, LINKEDLISTDEMO_VERSION);
    EXPECT_EQ(lineafter(readfile(LINKEDLISTDEMO_MANUAL), ".TH "),
              "LINKEDLISTDEMO 1 " + date + " \"linkedlistdemo " + version + "\" \"User Commands\"");
}

}  // namespace
