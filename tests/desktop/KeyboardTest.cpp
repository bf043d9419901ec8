// The whole quiz played with the keyboard alone, from the first restore of
// the task-bar entry to the end of the run: the focus order of each window,
// Enter on the focused button, typing into the answer field.
#include <chrono>
#include <thread>

#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// The keys that answer one question from the window's first focused control
// (the hint button): the hint, the way to the answer field, the way to
// "Принять" after typing, and the way from there to the button that goes on.
struct KeyPlan {
    int tabsToAnswer;
    const char* toAccept;  // from the answer field
    std::vector<std::string> toGoOn;  // from "Принять"
    const char* answer;
    const char* next;  // the window that follows
};

const KeyPlan kPlans[] = {
    // Form1: BitBtn1, Memo1, BitBtn2 "Далее", BitBtn3 "Принять", Edit1
    {4, "shift+Tab", {"shift+Tab"}, "Лимон", "Form2"},
    // Form2 to Form4: BitBtn1, Memo1, Edit1, BitBtn3, BitBtn2, Memo2, Button1
    {2, "Tab", {"Tab"}, "Иммунитет", "Form3"},
    {2, "Tab", {"Tab"}, "Движение", "Form4"},
    {2, "Tab", {"Tab"}, "Витамины", "Form5"},
    // Form5: BitBtn1, Memo1, Edit1, BitBtn3, Memo2 (shown by typing), Button1 "Закрыть"
    {2, "Tab", {"Tab", "Tab"}, "Отдых", "Form7"},
};

// The quiz takes no key within a reaction time of a window's first paint, as
// it takes no click: the player looks before pressing.
using KeyboardTest = QuizDesktopTest;

TEST_F(KeyboardTest, PlaysTheWholeQuizToItsEnd) {
    QImage before = desktop().screenshot();
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const std::vector<QuestionWindow>& windows = questionWindows();
    for (size_t q = 0; q < std::size(kPlans); ++q) {
        const KeyPlan& plan = kPlans[q];
        const QuestionWindow& w = windows[q];
        SCOPED_TRACE(w.title());
        ASSERT_TRUE(waitActive(w.title()));
        seeNewWindow(w.title(), before);
        desktop().key("Return");  // "Подсказка", focused first
        for (int i = 0; i < plan.tabsToAnswer; ++i) desktop().key("Tab");
        type(plan.answer);
        desktop().key(plan.toAccept);
        ASSERT_LE(count(clientShot(w.title()), w.label3Box(), kGreen), 20) << "a verdict before the answer";
        desktop().key("Return");
        const QImage answered = clientShotWhen(w.title(), [&](const QImage& c) {
            return count(c, w.label3Box(), kGreen) > 20;
        });
        EXPECT_GT(count(answered, w.label3Box(), kGreen), 20) << "no \"Правильно!\" after Enter on Принять";
        for (const std::string& key : plan.toGoOn) desktop().key(key);
        before = desktop().screenshot();
        desktop().key("Return");
        ASSERT_TRUE(waitViewable(plan.next)) << "Enter did not lead on to " << plan.next;
    }
    // The results, then the thanks: each window's "Закрыть" is focused first.
    for (const char* title : {"Form7", "Form10"}) {
        ASSERT_TRUE(waitActive(title));
        seeNewWindow(title, before);
        before = desktop().screenshot();
        desktop().key("Return");
    }
    ASSERT_TRUE(waitViewable("Form7", false));
    expectExitsWithZero();
}

// The menu from the keyboard: F10 opens "О программе" with "Руководство"
// chosen, as on the free desktops; Alt reaches the bar, as on the classic one.
class KeyboardMenuTest : public QuizDesktopTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(KeyboardMenuTest, OpensTheRulesFromTheFirstQuestion) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_TRUE(waitActive("Form1"));
    for (const std::string& key : GetParam()) desktop().key(key);
    EXPECT_TRUE(waitViewable("Form9")) << "the rules did not open";
}

INSTANTIATE_TEST_SUITE_P(KeyboardMenu, KeyboardMenuTest,
                         ::testing::Values(std::vector<std::string>{"F10", "Return"},
                                           std::vector<std::string>{"alt", "Return", "Return"}),
                         [](const auto& info) { return info.param.front() == "F10" ? "F10" : "Alt"; });

}  // namespace
}  // namespace rebus::desktop
