// A player clicks "Далее" and, a moment later, clicks again where a button of
// the next question is, before they can have seen it: the click was meant
// for what was on the screen before. Question 2 stays as it came, shown and
// unanswered. At 100 % and at 200 %, where the next window takes longest to
// paint.
#include <chrono>
#include <thread>

#include "Pixels.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

struct FollowUp {
    const char* name;
    QRect target;  // on Form2, in client pixels
    int delayMs;   // after the click on "Далее"
};

void PrintTo(const FollowUp& c, std::ostream* os) { *os << c.name; }

const QuestionWindow& form2() { return questionWindows()[1]; }

const FollowUp kFollowUps[] = {
    {"AcceptAfterATenthOfASecond", form2().accept(), 100},
    {"HintAfterATenthOfASecond", kHintButton, 100},
    {"NextAgainAfter450ms", kForm2NextButton, 450},
    {"NextAgainAfter600ms", kForm2NextButton, 600},
};

class ClickBurstFollowUp : public QuizDesktopTest, public ::testing::WithParamInterface<FollowUp> {
protected:
    // A point of Form2's client area on the screen, where the window stands
    // once shown.
    QPoint onForm2(const QRect& r) { return scaled(kForm2.topLeft) + scaled(r.center()); }

    void goOnAndClickAgain() {
        ASSERT_NO_FATAL_FAILURE(firstRestore());
        ASSERT_TRUE(waitActive("Form1"));
        const QPoint next = clientOrigin("Form1") + scaled(kNextButton.center());
        desktop().click(next.x(), next.y());
        std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().delayMs));
        const QPoint again = onForm2(GetParam().target);
        desktop().click(again.x(), again.y());
        ASSERT_TRUE(waitViewable("Form2")) << "question 2 did not stay on the screen";
        watchQuietly();
    }

    void expectQuestion2Untouched() {
        EXPECT_EQ(viewableTitles(), std::vector<std::string>{"Form2"}) << "question 2 was skipped";
        const QImage client = clientShot("Form2");
        const auto onScreen = [](const QRect& r) { return QRect(scaled(r.topLeft()), scaled(r.bottomRight())); };
        EXPECT_LE(count(client, onScreen(form2().label3Box()), kGreen), 20) << "question 2 judged right";
        EXPECT_LE(count(client, onScreen(form2().label4Box()), kRed), 20) << "question 2 judged wrong";
        long text = 0;
        const QRect hint = onScreen(kHintBox).adjusted(4, 4, -4, -4);
        for (int y = hint.top(); y <= hint.bottom(); ++y)
            for (int x = hint.left(); x <= hint.right(); ++x) text += qGray(client.pixel(x, y)) < 128;
        EXPECT_LE(text, 20) << "the hint was shown";
    }
};

TEST_P(ClickBurstFollowUp, LeavesQuestion2ShownAndUnanswered) {
    ASSERT_NO_FATAL_FAILURE(goOnAndClickAgain());
    expectQuestion2Untouched();
}

INSTANTIATE_TEST_SUITE_P(ClickBurst, ClickBurstFollowUp, ::testing::ValuesIn(kFollowUps),
                         [](const auto& info) { return std::string(info.param.name); });

class ClickBurstFollowUpTwice : public ClickBurstFollowUp {
protected:
    static void SetUpTestSuite() { startDesktop(Screen{.width = 3840, .height = 2400, .xftDpi = 192}); }
};

TEST_P(ClickBurstFollowUpTwice, LeavesQuestion2ShownAndUnanswered) {
    ASSERT_NO_FATAL_FAILURE(goOnAndClickAgain());
    expectQuestion2Untouched();
}

INSTANTIATE_TEST_SUITE_P(ClickBurst, ClickBurstFollowUpTwice, ::testing::ValuesIn(kFollowUps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::desktop
