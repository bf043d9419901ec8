// CorrectCount over whole runs: question 1 sets the count, questions 2 to 5
// add to it, and each question is scored only on its first Accept.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FakeQuestionView.h"
#include "quiz/CheckAnswer.h"
#include "quiz/QuestionSpec.h"
#include "quiz/Reactions.h"
#include "quiz/Utf8.h"

namespace rebus::quiz {
namespace {

using test::FakeQuestionView;

enum class Typed { Right, Wrong, Nothing };

struct Step {
    int question;  // 1 to 5
    Typed typed;   // what the user types before pressing Accept
    int countAfter;
};

struct RunCase {
    const char* name;
    int startCount;
    std::vector<Step> steps;
};

class ScoringRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ScoringRun, CountAfterEachAccept) {
    std::array<FakeQuestionView, kQuestionCount> windows;  // live for the whole run
    Score score;
    score.CorrectCount = GetParam().startCount;
    for (const Step& step : GetParam().steps) {
        const QuestionSpec& q = kQuestions[step.question - 1];
        FakeQuestionView& view = windows[step.question - 1];
        if (step.typed == Typed::Right) view.userEdits(codePoints(q.answer));
        if (step.typed == Typed::Wrong) view.userEdits(U"Не знаю");
        acceptReaction(q, view, score);
        EXPECT_EQ(score.CorrectCount, step.countAfter) << "after accepting question " << step.question;
    }
}

constexpr Typed R = Typed::Right, W = Typed::Wrong, N = Typed::Nothing;

INSTANTIATE_TEST_SUITE_P(
    Runs, ScoringRun,
    ::testing::Values(
        RunCase{"AllRightInOrder", 0, {{1, R, 1}, {2, R, 2}, {3, R, 3}, {4, R, 4}, {5, R, 5}}},
        RunCase{"OnlyFirstRight", 0, {{1, R, 1}, {2, W, 1}, {3, W, 1}, {4, N, 1}, {5, W, 1}}},
        RunCase{"AllWrong", 0, {{1, W, 0}, {2, W, 0}, {3, N, 0}, {4, W, 0}, {5, W, 0}}},
        RunCase{"FirstWrongRestRight", 0, {{1, W, 0}, {2, R, 1}, {3, R, 2}, {4, R, 3}, {5, R, 4}}},
        RunCase{"EmptyFirstSetsZero", 0, {{1, N, 0}}},
        // Form1 can come back after points were won on later questions: its
        // first judgement sets the count outright.
        RunCase{"FirstRightAfterLaterPoints", 0, {{2, R, 1}, {3, R, 2}, {4, R, 3}, {1, R, 1}}},
        RunCase{"FirstWrongAfterLaterPoints", 0, {{2, R, 1}, {3, R, 2}, {1, W, 0}, {5, R, 1}}},
        RunCase{"FirstEmptyAfterLaterPoints", 0, {{2, R, 1}, {1, N, 0}}},
        // Repeated Accept: same verdict, count left alone.
        RunCase{"RepeatedRightAddsOnce", 0, {{2, R, 1}, {2, N, 1}, {2, R, 1}}},
        RunCase{"RepeatedFirstRightDoesNotReset", 0, {{1, R, 1}, {2, R, 2}, {1, N, 2}}},
        RunCase{"RepeatedFirstWrongDoesNotReset", 0, {{1, W, 0}, {2, R, 1}, {1, N, 1}}},
        RunCase{"RightTypedAfterWrongAcceptIsNotScored", 0, {{3, W, 0}, {3, R, 0}}},
        RunCase{"AddCountsOnFromAnyValue", 7, {{4, R, 8}, {5, W, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// CheckAnswer on its own, without the lock of the Accept reaction: the same
// question judged again shows the verdict again but scores nothing.
TEST(CheckAnswer, JudgesAgainButScoresOnce) {
    struct Case {
        int question;
        std::u32string first, second;
        bool label3, label4;
        int count;
    };
    const Case cases[] = {
        {0, U"Лимон", U"Лимон", true, false, 1},
        {0, U"Лимон", U"x", true, true, 1},
        {0, U"x", U"Лимон", true, true, 0},
        {1, U"Иммунитет", U"Иммунитет", true, false, 1},
        {1, U"", U"Иммунитет", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " " + std::to_string(c.count));
        FakeQuestionView view;
        Score score;
        CheckAnswer(kQuestions[c.question], c.first, view, score);
        CheckAnswer(kQuestions[c.question], c.second, view, score);
        // Nothing is hidden: a verdict once shown stays shown.
        EXPECT_EQ(view.label3Visible, c.label3);
        EXPECT_EQ(view.label4Visible, c.label4);
        EXPECT_EQ(score.CorrectCount, c.count);
        EXPECT_TRUE(view.edit1Enabled);  // locking is the Accept reaction's job
    }
}

}  // namespace
}  // namespace rebus::quiz
