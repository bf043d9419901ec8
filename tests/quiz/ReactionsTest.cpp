// The three reactions of a question window (accept, hint, typing) and the
// states the window passes through: Fresh, Typed, Answered right / wrong.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FakeQuestionView.h"
#include "quiz/QuestionSpec.h"
#include "quiz/Reactions.h"
#include "quiz/Utf8.h"

namespace rebus::quiz {
namespace {

using test::FakeQuestionView;

enum class Verdict { Right, Wrong };

struct AcceptCase {
    const char* name;
    int question;
    // Each entry is the whole text after one change, not a keystroke. An empty list means that
    // nothing was typed, while {U"И", U""} means typed and then deleted. A lone U"" would not
    // count as a change, because userEdits ignores text equal to the current one, and the reminder
    // check would then fail.
    std::vector<std::u32string> edits;  // the user's successive texts of Edit1
    Verdict verdict;
};

class AcceptTest : public ::testing::TestWithParam<AcceptCase> {};

// Plays the user's edits through the fake view, accepts, and then tries to edit and accept again.
// The second half repeats the checks to show that the first verdict is final on screen.
TEST_P(AcceptTest, ShowsVerdictAndLocksTheJudgedText) {
    const AcceptCase& c = GetParam();
    const QuestionSpec& q = kQuestions[c.question];
    FakeQuestionView view;
    Score score;
    for (const std::u32string& text : c.edits) view.userEdits(text);
    // Taken before Accept, so the later comparisons show that neither Accept nor a locked edit
    // changed the text.
    const std::u32string judged = view.edit1;

    acceptReaction(q, view, score);

    EXPECT_EQ(view.label3Visible, c.verdict == Verdict::Right);
    EXPECT_EQ(view.label4Visible, c.verdict == Verdict::Wrong);
    EXPECT_FALSE(view.edit1Enabled);
    EXPECT_EQ(view.edit1, judged);
    EXPECT_EQ(view.memo2Visible, !c.edits.empty());  // only typing shows the reminder
    // Accepting must not put a hint into Memo1, whatever the verdict.
    EXPECT_TRUE(view.memo1.empty());

    // Locked: the user can no longer change the text, so a second Accept
    // judges the same text and the screen stays exactly as it is.
    view.userEdits(codePoints(q.answer) + U"!");
    // The edit above returned early because the field is disabled, so this call gets the text
    // already judged.
    acceptReaction(q, view, score);
    EXPECT_EQ(view.edit1, judged);
    EXPECT_FALSE(view.edit1Enabled);
    // The fake view never clears a label, so a different second verdict would leave both labels
    // visible and fail one of these two checks.
    EXPECT_EQ(view.label3Visible, c.verdict == Verdict::Right);
    EXPECT_EQ(view.label4Visible, c.verdict == Verdict::Wrong);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AcceptTest,
    ::testing::Values(AcceptCase{"Q1Right", 0, {U"Л", U"Лимон"}, Verdict::Right},
                      AcceptCase{"Q2Right", 1, {U"Иммунитет"}, Verdict::Right},
                      AcceptCase{"Q3Right", 2, {U"Движение"}, Verdict::Right},
                      AcceptCase{"Q4Right", 3, {U"Витамины"}, Verdict::Right},
                      AcceptCase{"Q5Right", 4, {U"Отдых"}, Verdict::Right},
                      AcceptCase{"Q1Wrong", 0, {U"лимон"}, Verdict::Wrong},
                      AcceptCase{"Q5Wrong", 4, {U"Отдых "}, Verdict::Wrong},
                      AcceptCase{"Q1NothingTyped", 0, {}, Verdict::Wrong},
                      AcceptCase{"Q3NothingTyped", 2, {}, Verdict::Wrong},
                      AcceptCase{"Q2TypedThenDeleted", 1, {U"И", U""}, Verdict::Wrong}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingReaction, ShowsReminderForGoodAndTouchesNothingElse) {
    FakeQuestionView view;
    Score score;
    score.CorrectCount = 2;
    // userEdits stores the text and then calls typingReaction itself, so the test does not call
    // the reaction directly.
    view.userEdits(U"Ли");
    EXPECT_TRUE(view.memo2Visible);
    EXPECT_TRUE(view.edit1Enabled);
    EXPECT_FALSE(view.label3Visible);
    EXPECT_FALSE(view.label4Visible);
    EXPECT_EQ(score.CorrectCount, 2);

    // "Ли" is a wrong answer, and the reminder must stay visible after it has been judged.
    acceptReaction(kQuestions[0], view, score);
    EXPECT_TRUE(view.memo2Visible);
}

// Hints: Memo1 receives the hint at its caret, replacing any selection.
class HintTest : public ::testing::TestWithParam<int> {
protected:
    // The fixture is built anew for each test, so every test starts with an empty Memo1 and its
    // caret at 0.
    const QuestionSpec& q = kQuestions[GetParam()];
    const std::u32string hint = codePoints(q.hint);
    FakeQuestionView view;
};

TEST_P(HintTest, FirstPressHoldsExactlyTheHint) {
    hintReaction(q, view);
    EXPECT_EQ(view.memo1, hint);
    EXPECT_EQ(view.memo1Caret, hint.size());
    EXPECT_EQ(view.memo1Anchor, view.memo1Caret);
    EXPECT_FALSE(view.memo2Visible);  // a hint is not typing
}

TEST_P(HintTest, TwoPressesInARowLeaveTheHintTwiceBackToBack) {
    hintReaction(q, view);
    hintReaction(q, view);
    // The first insertion leaves the caret at its end with nothing selected, so the second hint is
    // appended and replaces nothing.
    EXPECT_EQ(view.memo1, hint + hint);
    EXPECT_EQ(view.memo1Caret, 2 * hint.size());
    EXPECT_EQ(view.memo1Anchor, view.memo1Caret);
}

TEST_P(HintTest, ReplacesTheUsersSelectionInEitherDirection) {
    // The same four characters are selected forwards and then backwards; the view orders anchor
    // and caret itself, so both must give the same result.
    for (auto [anchor, caret] : {std::pair{0u, 4u}, std::pair{4u, 0u}}) {
        // A view of its own for each direction, since the fixture's view would still hold the text
        // of the first round.
        FakeQuestionView v;
        hintReaction(q, v);
        v.selectMemo1(anchor, caret);
        hintReaction(q, v);
        // The second hint takes the place of characters 0 to 3 and the rest of the first follows
        // it. With the 52 characters of hint 1 that makes 52 + 48 = 100, with the caret at 52.
        EXPECT_EQ(v.memo1, hint + hint.substr(4));
        EXPECT_EQ(v.memo1Caret, hint.size());
        EXPECT_EQ(v.memo1Anchor, v.memo1Caret);
    }
}

TEST_P(HintTest, InsertsAtACaretTheUserMoved) {
    hintReaction(q, view);
    // Equal anchor and caret select nothing, so the hint splits the text after its third character
    // and no character is lost. For hint 1 the caret ends at 3 + 52 = 55.
    view.selectMemo1(3, 3);
    hintReaction(q, view);
    EXPECT_EQ(view.memo1, hint.substr(0, 3) + hint + hint.substr(3));
    EXPECT_EQ(view.memo1Caret, 3 + hint.size());
}

TEST_P(HintTest, WorksAfterTheAnswerAndChangesOnlyMemo1) {
    Score score;
    view.userEdits(codePoints(q.answer));
    acceptReaction(q, view, score);
    // A copy by value, taken after the right answer was accepted. By then the field is locked and
    // the verdict and reminder are visible, so a hint that reset the window to its fresh state
    // would be noticed.
    const FakeQuestionView before = view;
    const Score scoreBefore = score;

    hintReaction(q, view);

    EXPECT_EQ(view.memo1, hint);
    EXPECT_EQ(view.edit1, before.edit1);
    EXPECT_EQ(view.edit1Enabled, before.edit1Enabled);
    EXPECT_EQ(view.label3Visible, before.label3Visible);
    EXPECT_EQ(view.label4Visible, before.label4Visible);
    EXPECT_EQ(view.memo2Visible, before.memo2Visible);
    EXPECT_EQ(score.CorrectCount, scoreBefore.CorrectCount);
    // The record of what has been judged is compared as well as the count, because a change there
    // could affect later scoring without showing in the count.
    EXPECT_EQ(score.judged, scoreBefore.judged);
}

INSTANTIATE_TEST_SUITE_P(Questions, HintTest, ::testing::Range(0, kQuestionCount),
                         [](const auto& info) { return "Question" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace rebus::quiz
