// Enter held down on a button that changes the window acts once: its
// repeats, however long they go on and however the server marks them, reach
// no window, and the run does not end while the key is still down.
#include <chrono>
#include <thread>

#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// Longer than the server's delay before it repeats a key (660 ms) and the
// reaction time the quiz holds a new window's input back for, together.
constexpr std::chrono::milliseconds kHeld{2500};

template <typename T>
class HeldKeyTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() {
        if (T::dpi == 96)
            QuizDesktopTest::SetUpTestSuite();
        else
            startDesktop(Screen{.width = 3840, .height = 2400, .xftDpi = T::dpi});
    }

    void holdEnter() {
        desktop().tool({"xdotool", "keydown", "Return"});
        std::this_thread::sleep_for(kHeld);
        desktop().tool({"xdotool", "keyup", "Return"});
    }
};

using Scales = ::testing::Types<AtDpi<96>, AtDpi<192>>;
class ScaleName {
public:
    template <typename T>
    static std::string GetName(int) {
        return T::dpi == 96 ? "AtOne" : "Twice";
    }
};
TYPED_TEST_SUITE(HeldKeyTest, Scales, ScaleName);

// On question 1's "Далее": question 2 comes, and its first focused button,
// "Подсказка", is not pressed by the repeats.
TYPED_TEST(HeldKeyTest, OnNextShowsTheNextQuestionAndPressesNothingThere) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_TRUE(this->waitActive("Form1"));
    this->desktop().key("Tab");  // Memo1
    this->desktop().key("Tab");  // "Далее"
    this->holdEnter();
    ASSERT_TRUE(this->waitActive("Form2")) << "Enter on \"Далее\" did not show question 2";
    this->watchQuietly();
    EXPECT_FALSE(this->isViewable("Form3")) << "the held key went on past question 2";
    const QRect hint = scaledRect(kHintBox.adjusted(4, 4, -4, -4), this->scale());
    EXPECT_LE(share(this->clientShot("Form2"), hint, dark), 0.005) << "the held key pressed \"Подсказка\" on question 2";
    // Let go, the key acts again.
    this->desktop().key("Return");
    EXPECT_TRUE(waitUntil([&] { return share(this->clientShot("Form2"), hint, dark) > 0.02; }))
        << "Enter pressed after the held one was let go did nothing";
}

// On question 5's "Закрыть": the results come and stay; the run goes on
// until their own "Закрыть" and the closing window's are pressed.
TYPED_TEST(HeldKeyTest, OnTheLastCloseShowsTheResultsAndDoesNotEndTheRun) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_NO_FATAL_FAILURE(this->goOn(3));
    const QImage before = this->desktop().screenshot();
    ASSERT_NO_FATAL_FAILURE(this->goOn(1, 4));
    this->seeNewWindow("Form5", before);
    // "Подсказка", Memo1, Edit1, "Принять", then "Закрыть".
    for (int i = 0; i < 4; ++i) this->desktop().key("Tab");
    this->holdEnter();
    ASSERT_TRUE(this->waitActive("Form7")) << "Enter on \"Закрыть\" did not show the results, or the held key went on past them";
    this->watchQuietly();
    EXPECT_TRUE(this->running()) << "the held key ended the run";
    EXPECT_TRUE(this->isViewable("Form7")) << "the held key closed the results";
    EXPECT_FALSE(this->isViewable("Form10")) << "the held key went on to the closing window";
    this->desktop().key("Return");
    ASSERT_TRUE(this->waitActive("Form10")) << "Enter on the results' \"Закрыть\" did nothing";
}

}  // namespace
}  // namespace rebus::desktop
