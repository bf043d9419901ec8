// The results line of Form7 and the count it starts from.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "quiz/CountLine.h"
#include "quiz/Score.h"
#include "quiz/Utf8.h"

namespace rebus::quiz {
namespace {

// The space at the end belongs to the prefix, and the digits follow it directly.
constexpr const char* kPrefix = "У вас правильных ответов ";

struct CountCase {
    std::int32_t count;
    // Written out by hand, sign included, so the expected text does not depend on a second number
    // formatter.
    const char* digits;
};

class CountLineTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountLineTest, PrefixThenDecimalCount) {
    Score score;
    score.CorrectCount = GetParam().count;
    EXPECT_EQ(CountLine(score), std::string(kPrefix) + GetParam().digits);
}

// The smallest value matters because its magnitude, 2147483648, does not fit in 32 signed bits:
// code that negated the count before printing it would overflow.
INSTANTIATE_TEST_SUITE_P(Counts, CountLineTest,
                         ::testing::Values(CountCase{0, "0"}, CountCase{3, "3"}, CountCase{5, "5"},
                                           CountCase{10, "10"}, CountCase{-1, "-1"},
                                           CountCase{-42, "-42"},
                                           CountCase{std::numeric_limits<std::int32_t>::max(),
                                                     "2147483647"},
                                           CountCase{std::numeric_limits<std::int32_t>::min(),
                                                     "-2147483648"}));

TEST(CountLine, PrefixIsTwentyFiveCharactersEndingInASpace) {
    Score score;
    score.CorrectCount = 7;
    const std::u32string line = codePoints(CountLine(score));
    // Counted in code points, since the Cyrillic letters take two bytes each in UTF-8. The
    // assertion also guards the indexes 24 and 25 below.
    ASSERT_EQ(line.size(), 26u);
    EXPECT_EQ(line[24], U' ');
    EXPECT_EQ(line[25], U'7');
}

// What Form7 composes at start-up: the process count before any answer.
TEST(CountLine, ProcessCountStartsAtZero) {
    // This reads state shared by the whole process, so it holds only while no earlier test has
    // changed that score. The other tests here use a local Score.
    EXPECT_EQ(processScore().CorrectCount, 0);
    EXPECT_EQ(CountLine(), std::string(kPrefix) + "0");
}

}  // namespace
}  // namespace rebus::quiz
