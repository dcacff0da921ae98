#include "textstream.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "capture.hpp"
#ifndef _WIN32
#include "harness.hpp"
#endif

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

class NumberField : public TextStream, public ::testing::WithParamInterface<numberfield> {};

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
    std::size_t length;  // of the text given to put_line
    writes expected;     // the writes it must make, in order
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
    *out << "a text of " << line.length << " characters";
}

class LineSplit : public TextStream, public ::testing::WithParamInterface<split> {};

TEST_P(LineSplit, KeepsTheLast512CharactersWithTheTerminator) {
    const std::string line = text(GetParam().length);
    EXPECT_EQ(capture::writesof([&] { put_line(line); }), GetParam().expected);
    EXPECT_EQ(column(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LineSplit,
    ::testing::Values(split{"Empty", 0, {"\n"}}, split{"Short", 38, {text(38) + "\n"}},
                      split{"Exactly512", 512, {text(512) + "\n"}},
                      split{"Just513", 513, {"a", text(513).substr(1) + "\n"}},
                      split{"Long", 2000, {text(1488), text(2000).substr(1488) + "\n"}}),
    capture::byname());

TEST_F(TextStream, PutLineOfAProgramTextIsOneWrite) {
    EXPECT_EQ(capture::writesof([] { put_line("Initial cell values of linked list are"); }),
              writes{"Initial cell values of linked list are\n"});
}

TEST_F(TextStream, PutOfAnEmptyTextWritesNothingAndKeepsTheColumn) {
    EXPECT_EQ(capture::writesof([] {
                  put("ab");
                  put("");
              }),
              writes{"ab"});
    EXPECT_EQ(column(), 3U);
}

TEST_F(TextStream, TerminateLineCompletesAnUnfinishedLineOnly) {
    EXPECT_EQ(capture::writesof([] {
                  put("The program ended successfully.");
                  EXPECT_EQ(column(), 32U);
                  terminate_line();
                  terminate_line();
              }),
              (writes{"The program ended successfully.", "\n"}));
    EXPECT_EQ(column(), 1U);
}

TEST_F(TextStream, TerminateLineAfterACompleteLineWritesNothing) {
    EXPECT_EQ(capture::writesof([] {
                  put_line("done");
                  terminate_line();
                  put(3, 11);
                  new_line();
                  terminate_line();
              }),
              (writes{"done\n", "          3", "\n"}));
}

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

TEST_F(TextStream, AShortWriteIsAFailure) {
#ifdef _WIN32
    GTEST_SKIP() << "a short write is made with a file-size limit, which only POSIX has";
#else
    // A file-size limit makes the kernel take only part of a write.
    const harness::descriptor file = harness::temporaryfile();
    const std::string outcome = harness::inchild({-1, file.get(), -1, 5}, [] {
        setup_streams();
        try {
            put(1234, 11);
        } catch (const devicefailure& failure) {
            return std::string_view(failure.message) == textnotwritten && column() == 1 ? 0 : 2;
        }
        return 3;
    });
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_EQ(harness::filecontents(file.get()), "     ");
#endif
}

}  // namespace
}  // namespace linkedlistdemo
