/*
 * Checks the names and descriptions that pictureWords supplies for pictures, looked up by window
 * and control. Each question's rebus must be described without its answer appearing in any mix of
 * cases, so both texts are decoded to code points and folded to lower case before the search.
 * Further tests cover the closing picture, the trophy and pictures that must yield null. The last
 * one walks the whole table and looks every entry up again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "quiz/QuestionSpec.h"
#include "quiz/Utf8.h"
#include "screens/forms/PictureWords.h"

namespace rebus::quiz {
// Failure messages name the question by its window.
void PrintTo(const QuestionSpec& q, std::ostream* os) { *os << q.window; }
}  // namespace rebus::quiz

namespace rebus::screens {
namespace {

// Lower case for the letters the quiz uses: Cyrillic А–Я, Ё and ASCII A–Z.
char32_t lower(char32_t c) {
    // The two alphabets run in parallel, so one offset serves all 32 letters: А U+0410 becomes а
    // U+0430.
    if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
    // Ё lies outside the range А to Я and its small form is 0x50 away, not 0x20, so it needs a
    // case of its own.
    if (c == U'Ё') return U'ё';
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    return c;
}

// Decodes first, because a Cyrillic letter takes two bytes in UTF-8 and cannot be folded byte by
// byte.
std::u32string folded(std::string_view utf8) {
    std::u32string s = quiz::codePoints(utf8);
    for (char32_t& c : s) c = lower(c);
    return s;
}

TEST(PictureWordsTest, CaseFoldingCoversCyrillic) {
    EXPECT_EQ(folded("ЛиМоН Ёж Zz"), folded("лимон ёж zz"));
    // Folding must not merge different letters, or the search for the answer would report matches
    // that are not there.
    EXPECT_NE(folded("лимон"), folded("лимож"));
}

class RebusWordsTest : public testing::TestWithParam<quiz::QuestionSpec> {};

TEST_P(RebusWordsTest, DescribesTheRebusWithoutGivingTheAnswer) {
    const quiz::QuestionSpec& q = GetParam();
    const PictureWords* w = pictureWords(q.window, "Image2");
    // Stops the test on a missing entry, since everything below dereferences the pointer.
    ASSERT_NE(w, nullptr) << q.window;
    EXPECT_EQ(w->window, q.window);
    EXPECT_EQ(w->control, "Image2");
    EXPECT_EQ(w->name, "Ребус");
    ASSERT_FALSE(w->description.empty());

    const std::u32string text = quiz::codePoints(w->description);
    const std::u32string answer = quiz::codePoints(q.answer);
    // The answer as it would stand in the middle of a sentence, with only its first letter made
    // small.
    std::u32string lowFirst = answer;
    lowFirst[0] = lower(lowFirst[0]);
    EXPECT_EQ(text.find(answer), std::u32string::npos) << w->description;
    EXPECT_EQ(text.find(lowFirst), std::u32string::npos) << w->description;
    // The widest of the three searches: it also catches the answer in capitals or mixed case. It
    // finds the answer inside a longer word too.
    EXPECT_EQ(folded(w->description).find(folded(q.answer)), std::u32string::npos) << w->description;
}

INSTANTIATE_TEST_SUITE_P(Questions, RebusWordsTest, testing::ValuesIn(quiz::kQuestions),
                         [](const testing::TestParamInfo<quiz::QuestionSpec>& info) {
                             // The window serves as the test's name, so it must be unique among
                             // the questions and contain only letters and digits.
                             return std::string(info.param.window);
                         });

TEST(PictureWordsTest, ClosingPictureCarriesItsThankYou) {
    const PictureWords* w = pictureWords("Form10", "Image1");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->description.find("Спасибо за участие!"), std::string_view::npos) << w->description;
}

TEST(PictureWordsTest, TrophyHasWords) {
    const PictureWords* w = pictureWords("Form7", "Image2");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->name.empty());
    EXPECT_FALSE(w->description.empty());
}

// Backgrounds, the hotspot and unknown names have no words.
TEST(PictureWordsTest, PicturesWithoutMeaningHaveNoWords) {
    // The empty pair checks that a lookup with no names finds nothing.
    const std::pair<std::string_view, std::string_view> none[] = {
        {"Form1", "Image1"}, {"Form3", "Image3"}, {"Form7", "Image1"},
        {"Form10", "Image2"}, {"Form6", "Image2"}, {"", ""},
    };
    for (const auto& [window, control] : none)
        EXPECT_EQ(pictureWords(window, control), nullptr) << window << "." << control;
}

TEST(PictureWordsTest, EachPictureIsListedOnceWithANameAndADescription) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const PictureWords& w : pictureWords()) {
        // emplace reports false in second when the pair is already present, which is how a
        // duplicate entry shows up.
        EXPECT_TRUE(seen.emplace(w.window, w.control).second) << w.window << "." << w.control;
        EXPECT_FALSE(w.name.empty()) << w.window << "." << w.control;
        EXPECT_FALSE(w.description.empty()) << w.window << "." << w.control;
        // Compares addresses, so the lookup must return this very entry and not an equal one. The
        // loop variable has to stay a reference: a copy would have another address.
        EXPECT_EQ(pictureWords(w.window, w.control), &w);
    }
}

}  // namespace
}  // namespace rebus::screens
