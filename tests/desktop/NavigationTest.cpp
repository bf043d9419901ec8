// "Далее" leads from question to question; "Закрыть" ends the run or, on the
// last question, leads to the results and from them to the closing window.
#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

struct Step {
    Placement from;
    QRect next;  // the button on `from` that leads on
    Placement to;
};

const Step kSteps[] = {
    {kForm1, kNextButton, kForm2},
    {kForm2, kForm2NextButton, kForm3},
    {kForm3, kNextButton, kForm4},
    {kForm4, kNextButton, kForm5},
};

class NavigationTest : public QuizDesktopTest {
protected:
    // Presses the step's button: the next window alone on the screen, active,
    // at its place and off the task bar, where "Rebus" stands alone.
    void take(const Step& step) {
        SCOPED_TRACE(step.from.title + " -> " + step.to.title);
        ASSERT_TRUE(waitActive(step.from.title));
        clickCentre(step.from.title, step.next);
        ASSERT_TRUE(waitViewable(step.to.title));
        EXPECT_TRUE(waitViewable(step.from.title, false));
        EXPECT_TRUE(waitActive(step.to.title));

        const WindowInfo to = infoOf(step.to.title);
        EXPECT_EQ(QPoint(to.x, to.y), step.to.topLeft);
        EXPECT_EQ(QSize(to.width, to.height), step.to.client);
        EXPECT_TRUE(to.hasNetState("_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_EQ(viewableTitles(), std::vector<std::string>{step.to.title});
        const std::vector<ManagedWindow> listed = taskbarListed();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].title, "Rebus");
    }
};

TEST_F(NavigationTest, NextWalksFromTheFirstQuestionToTheLast) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    for (const Step& step : kSteps) ASSERT_NO_FATAL_FAILURE(take(step));
}

TEST_F(NavigationTest, CloseOnTheLastQuestionLeadsThroughTheResultsToTheClosingWindow) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(4));
    for (const Step& step : {Step{kForm5, kCloseButton, kForm7}, Step{kForm7, kCloseButton, kForm10}}) {
        ASSERT_NO_FATAL_FAILURE(take(step));
        EXPECT_TRUE(running());
    }
    clickCentre("Form10", kForm10CloseButton);
    expectExitsWithZero();
}

// "Закрыть" on a question window other than the last ends the run at once.
class NavigationCloseButtonTest : public QuizDesktopTest, public ::testing::WithParamInterface<int> {};

TEST_P(NavigationCloseButtonTest, EndsTheRunWithExitCodeZero) {
    const int nextPresses = GetParam();
    const std::string title = "Form" + std::to_string(nextPresses + 1);
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(nextPresses));
    ASSERT_TRUE(waitActive(title));
    clickCentre(title, kCloseButton);
    expectExitsWithZero();
}

INSTANTIATE_TEST_SUITE_P(Navigation, NavigationCloseButtonTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Form" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace rebus::desktop
