// The five question records, field by field, and the properties their texts
// must have for exact comparison to be fair to the user.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "quiz/QuestionSpec.h"
#include "quiz/Utf8.h"

namespace rebus::quiz {
namespace {

// A second copy of the table's values, kept by hand, so that an accidental edit of a record shows
// up as a difference. A deliberate edit has to be made in both places.
struct Expected {
    std::string_view window;
    std::string_view answer;
    std::string_view hint;
    ScoringRule rule;
    std::string_view wrongText;
    // "Лимон" has 5 code points but 10 bytes, so the size of the string_view cannot stand in for
    // this number.
    std::size_t answerLength;  // in code points
    std::size_t hintLength;
};

// Hint 1 ends in the Cyrillic capital Es (U+0421), written out so that a Latin
// C cannot slip in unseen.
constexpr Expected kExpected[] = {
    {"Form1", "Лимон", "Этот продукт содержит большое количество витамина \u0421.", ScoringRule::Set,
     "Неверно! Правильный ответ- Лимон", 5, 52},
    {"Form2", "Иммунитет", "Устойчивость организма к заболеваниям", ScoringRule::Add,
     "Неверно! Правильный ответ- Иммунитет", 9, 37},
    {"Form3", "Движение", "Без этого невозможно полноценно жить", ScoringRule::Add,
     "Неверно! Правильный ответ- Движение", 8, 36},
    {"Form4", "Витамины", "Вещества, которые способствуют укреплению здоровья", ScoringRule::Add,
     "Неверно! правильный ответ- Витамины", 8, 50},
    {"Form5", "Отдых", "Что необходимо организму после работы?", ScoringRule::Add,
     "Неверно! правильный ответ- Отдых", 5, 38},
};

bool isCyrillicCapital(char32_t c) { return c >= U'\u0410' && c <= U'\u042F'; }
// ё (U+0451) is outside this range, so an answer containing it would fail the one-word check
// below.
bool isCyrillicSmall(char32_t c) { return c >= U'\u0430' && c <= U'\u044F'; }
bool isLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

class QuestionRecord : public ::testing::TestWithParam<int> {
protected:
    // Both references are bound when the fixture is built, which works because the parameter is
    // set before that. The two arrays must keep the same order, as one index selects from both.
    const QuestionSpec& q = kQuestions[GetParam()];
    const Expected& e = kExpected[GetParam()];
};

TEST_P(QuestionRecord, HoldsTheTableValues) {
    // A record's index must equal its position, counted from 0, because tests pick questions by
    // position.
    EXPECT_EQ(q.index, GetParam());
    EXPECT_EQ(q.window, e.window);
    EXPECT_EQ(q.answer, e.answer);
    EXPECT_EQ(q.hint, e.hint);
    EXPECT_EQ(q.rule, e.rule);
    EXPECT_EQ(q.wrongText, e.wrongText);
}

TEST_P(QuestionRecord, LengthsCountCharactersNotBytes) {
    EXPECT_EQ(codePoints(q.answer).size(), e.answerLength);
    EXPECT_EQ(codePoints(q.hint).size(), e.hintLength);
}

TEST_P(QuestionRecord, AnswerIsOneCapitalisedCyrillicWord) {
    const std::u32string answer = codePoints(q.answer);
    // Stops before answer[0] is read, and before an empty answer could pass the loop without a
    // single check.
    ASSERT_FALSE(answer.empty());
    EXPECT_TRUE(isCyrillicCapital(answer[0]));
    for (std::size_t i = 1; i < answer.size(); ++i)
        EXPECT_TRUE(isCyrillicSmall(answer[i])) << "position " << i;
}

TEST_P(QuestionRecord, HintHasNoLatinLetterAndNoLineBreak) {
    for (char32_t c : codePoints(q.hint)) {
        // The cast makes the failure message show the code point as a hex number, which can be
        // looked up even when the letter resembles a Cyrillic one.
        EXPECT_FALSE(isLatinLetter(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_NE(c, U'\n');
        EXPECT_NE(c, U'\r');
    }
}

TEST_P(QuestionRecord, WrongTextNamesTheAnswer) {
    const std::string_view w = q.wrongText;
    // Compares the last bytes of the text with the answer; for "Лимон" that is the last 10. The
    // text must be at least as long as the answer, or the unsigned difference wraps and substr
    // throws.
    EXPECT_EQ(w.substr(w.size() - q.answer.size()), q.answer);
}

// The parameter counts from 0 and the names from 1, so parameter 0 appears as Question1.
INSTANTIATE_TEST_SUITE_P(Questions, QuestionRecord, ::testing::Range(0, kQuestionCount),
                         [](const auto& info) { return "Question" + std::to_string(info.param + 1); });

TEST(QuestionTable, FirstHintEndsInCyrillicEs) {
    const std::u32string hint = codePoints(kQuestions[0].hint);
    ASSERT_GE(hint.size(), 2u);
    // The letter stands just before the full stop. The size check above keeps this index from
    // wrapping below zero.
    EXPECT_EQ(hint[hint.size() - 2], U'\u0421');
    EXPECT_EQ(hint.back(), U'.');
}

TEST(QuestionTable, RightTextIsSharedByAllWindows) { EXPECT_EQ(kRightText, "Правильно!"); }

}  // namespace
}  // namespace rebus::quiz
