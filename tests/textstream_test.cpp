// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "textstream.hpp"

#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "capture.hpp"

namespace linkedlistdemo {
namespace {

using writes = std::vector<std::string>;

class TextStream : public ::testing::Test {
protected:
    void SetUp() override { setup_streams(); }
};

struct numberfield {
    const char* name;
    std::int32_t number;
    fieldwidth width;
    std::string field;
};

void PrintTo(const numberfield& field, std::ostream* out) {
    *out << field.number << " in a width of " << int{field.width};
}

// Groups thousands with '.' and writes ',' for the decimal point, as German
// does. Made here, so that every machine has it.
struct germannumbers : std::numpunct<char> {
    [[nodiscard]] char do_thousands_sep() const override { return '.'; }
    [[nodiscard]] char do_decimal_point() const override { return ','; }
    [[nodiscard]] std::string do_grouping() const override { return "\3"; }
};

// The fields are the program's own, whatever the global locale says: it
// groups thousands here, and a field made by a stream that follows it would
// show " 2.147.483.647".
class NumberField : public TextStream, public ::testing::WithParamInterface<numberfield> {
protected:
    void SetUp() override {
        TextStream::SetUp();
        // The locale owns the facet.
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
        saved_ = std::locale::global(std::locale(std::locale::classic(), new germannumbers));
    }
    void TearDown() override { std::locale::global(saved_); }

private:
    std::locale saved_;
};

TEST_P(NumberField, IsOneRightAlignedWriteThatAdvancesTheColumn) {
    const numberfield& expected = GetParam();
    EXPECT_EQ(capture::writesof([&] { put(expected.number, expected.width); }),
              writes{expected.field});
    EXPECT_EQ(column(), 1 + expected.field.size());
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberField,
    ::testing::Values(
        numberfield{"Zero", 0, 11, "          0"}, numberfield{"One", 1, 11, "          1"},
        numberfield{"MinusFive", -5, 11, "         -5"},
        numberfield{"Lowest", std::numeric_limits<std::int32_t>::min(), 11, "-2147483648"},
        numberfield{"Highest", std::numeric_limits<std::int32_t>::max(), 11, " 2147483647"},
        numberfield{"WiderThanTheWidth", -12345, 3, "-12345"}, numberfield{"NoWidth", 7, 0, "7"},
        numberfield{"WidestField", 42, 255, std::string(253, ' ') + "42"}),
    capture::byname());

struct split {
    const char* name;
    std::string line;  // given to put_line
    writes expected;   // the writes it must make, in order
};

// A text of the given length whose characters tell their positions apart.
std::string text(std::size_t length) {
    std::string made;
    for (std::size_t i = 0; i < length; ++i) {
        made += static_cast<char>('a' + i % 26);
    }
    return made;
}

void PrintTo(const split& line, std::ostream* out) {
    *out << "a text of " << line.line.size() << " characters";
}

class LineSplit : public TextStream, public ::testing::WithParamInterface<split> {};

TEST_P(LineSplit, KeepsTheLast512CharactersWithTheTerminator) {
    EXPECT_EQ(capture::writesof([] { put_line(GetParam().line); }), GetParam().expected);
    EXPECT_EQ(column(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LineSplit,
    ::testing::Values(split{"Empty", "", {"\n"}},
                      // One of the program's own lines: one write.
                      split{"AProgramLine",
                            "Initial cell values of linked list are",
                            {"Initial cell values of linked list are\n"}},
                      split{"Exactly512", text(512), {text(512) + "\n"}},
                      split{"Just513", text(513), {"a", text(513).substr(1) + "\n"}},
                      split{"Long", text(2000), {text(1488), text(2000).substr(1488) + "\n"}}),
    capture::byname());

TEST_F(TextStream, PutOfAnEmptyTextWritesNothingAndKeepsTheColumn) {
    // Not even a write of 0 bytes: on a message socket that is a message
    // of its own, which a reader may take for the end of the stream.
    EXPECT_EQ(capture::writesof([] {
                  put("ab");
                  put("");
                  put("cd");
              }),
              (writes{"ab", "cd"}));
    EXPECT_EQ(column(), 5U);
}

struct ending {
    const char* name;
    void (*before)();    // what was written before the end of the run
    std::size_t column;  // where that left the line
    writes expected;     // all the writes, the end's own included
};

void PrintTo(const ending& end, std::ostream* out) {
    *out << end.name;
}

class TerminateLine : public TextStream, public ::testing::WithParamInterface<ending> {};

// Run twice, as a second end of the run must add nothing either.
TEST_P(TerminateLine, CompletesAnUnfinishedLineOnly) {
    EXPECT_EQ(capture::writesof([] {
                  GetParam().before();
                  EXPECT_EQ(column(), GetParam().column);
                  terminate_line();
                  terminate_line();
              }),
              GetParam().expected);
    EXPECT_EQ(column(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    After, TerminateLine,
    ::testing::Values(ending{"TheClosingMessage", [] { put("The program ended successfully."); },
                             32, writes{"The program ended successfully.", "\n"}},
                      ending{"ACompleteLine", [] { put_line("done"); }, 1, writes{"done\n"}},
                      ending{"AListLine",
                             [] {
                                 put(3, 11);
                                 new_line();
                             },
                             1, writes{"          3", "\n"}}),
    capture::byname());

// Runs action where every write fails and returns the message of the
// devicefailure it raised.
template <typename action>
std::string failurewith(action perform) {
    try {
        capture::withunwritableoutput(perform);
    } catch (const devicefailure& failure) {
        return failure.message;
    }
    return "no failure";
}

TEST_F(TextStream, AFailedWriteTellsTextFromTerminatorAndKeepsTheColumn) {
    ASSERT_EQ(capture::writesof([] { put("abc"); }), writes{"abc"});
    EXPECT_EQ(failurewith([] { put("x"); }), textnotwritten);
    EXPECT_EQ(failurewith([] { put(1, 11); }), textnotwritten);
    EXPECT_EQ(failurewith([] { put_line("line"); }), textnotwritten);
    EXPECT_EQ(failurewith([] { new_line(); }), terminatornotwritten);
    EXPECT_EQ(failurewith([] { terminate_line(); }), terminatornotwritten);
    EXPECT_EQ(column(), 4U);
}

}  // namespace
}  // namespace linkedlistdemo
