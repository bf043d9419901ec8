// The quiz on the screens players have besides one large monitor: laptop and
// school screens smaller than its windows, a scaled desktop too small for the
// quiz at the desktop's own scale, and two monitors with the primary one on
// the right.
#include <vector>

#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

QRect scaledBy(const QRect& r, double f) {
    return QRect(QPoint(qRound(r.left() * f), qRound(r.top() * f)), QSize(qRound(r.width() * f), qRound(r.height() * f)));
}

struct SmallScreen {
    const char* name;
    Screen screen;
    double quizScale;  // the scale the quiz is expected to choose
};

// 1366 x 768 and 1024 x 768 at 100 %: the quiz cannot be smaller than
// designed, so its windows move inside the work area. 1920 x 1080 at 150 %:
// the quiz comes down to 125 %, where every window is whole.
const SmallScreen kLaptop{"Laptop", Screen{.width = 1366, .height = 768}, 1.0};
const SmallScreen kSchool{"School", Screen{.width = 1024, .height = 768}, 1.0};
const SmallScreen kScaledLaptop{"ScaledLaptop", Screen{.width = 1920, .height = 1080, .xftDpi = 144}, 1.25};

template <const SmallScreen& S>
struct On {
    static constexpr const SmallScreen& small = S;
};

template <typename T>
class SmallScreenTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(T::small.screen, T::small.quizScale); }

    // A window whole inside the work area where it fits, else its top-left
    // corner inside and the controls the player needs on it (client
    // rectangles) inside.
    void expectWithinReach(const std::string& title, const std::vector<QRect>& controls) {
        const QRect area = desktop().workArea();
        ASSERT_FALSE(area.isEmpty()) << "no _NET_WORKAREA";
        QRect rect = windowRect(title);
        SCOPED_TRACE(title);
        if (rect.width() <= area.width() && rect.height() <= area.height()) {
            // The window manager may take a moment to frame and place it.
            waitUntil([&] {
                rect = windowRect(title);
                return area.contains(rect);
            });
            EXPECT_TRUE(area.contains(rect)) << "window at " << rect.x() << ", " << rect.y() << ", " << rect.width()
                                             << " x " << rect.height() << " passes the work area's edge";
            return;
        }
        EXPECT_TRUE(area.contains(rect.topLeft())) << "top-left corner outside the work area";
        EXPECT_LE(rect.right(), area.right());
        const QPoint origin = clientOrigin(title);
        for (const QRect& control : controls) {
            const QRect onScreen = scaledBy(control, scale()).translated(origin);
            EXPECT_TRUE(area.contains(onScreen)) << "control at client " << control.x() << ", " << control.y()
                                                 << " is outside the work area";
        }
    }
};

using Screens = ::testing::Types<On<kLaptop>, On<kSchool>, On<kScaledLaptop>>;
class ScreenName {
public:
    template <typename T>
    static std::string GetName(int) {
        return T::small.name;
    }
};
TYPED_TEST_SUITE(SmallScreenTest, Screens, ScreenName);

TYPED_TEST(SmallScreenTest, EveryWindowIsWithinReachAndTheQuizPlaysToTheEnd) {
    const char* const answers[] = {"Лимон", "Иммунитет", "Движение", "Витамины", "Отдых"};
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_NO_FATAL_FAILURE(this->openRules());
    this->expectWithinReach("Form9", {});
    this->clickCentre("Form9", kForm9CloseButton);
    ASSERT_TRUE(this->waitViewable("Form9", false)) << "\"Закрыть\" did not close the rules";

    const std::vector<QuestionWindow>& windows = questionWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const QuestionWindow& w = windows[i];
        SCOPED_TRACE(w.title());
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(this->goOn(1, int(i)));
        }
        ASSERT_TRUE(this->waitActive(w.title()));
        std::vector<QRect> controls{kHintButton, kHintBox, w.edit(), w.accept(), w.label3Box()};
        if (w.next) controls.push_back(*w.next);
        if (w.hasClose) controls.push_back(kCloseButton);
        this->expectWithinReach(w.title(), controls);
        this->clickCentre(w.title(), kHintButton);
        this->clickCentre(w.title(), w.edit());
        this->type(answers[i]);
        this->clickCentre(w.title(), w.accept());
        const QRect verdict = scaledBy(w.label3Box(), this->scale());
        const auto shown = [&](const QImage& c) { return count(c, verdict, kGreen) >= 20; };
        EXPECT_TRUE(shown(this->clientShotWhen(w.title(), shown))) << "no verdict \"Правильно!\"";
    }
    this->clickCentre("Form5", kCloseButton);
    ASSERT_TRUE(this->waitActive("Form10"));
    this->expectWithinReach("Form10", {kForm10CloseButton});
    this->clickCentre("Form10", kForm10CloseButton);
    this->expectExitsWithZero();
}

// Two 1920 x 1200 monitors side by side, the primary one on the right.
class TwoMonitorsTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() {
        startDesktop(Screen{.width = 3840,
                            .height = 1200,
                            .monitors = {{"*RIGHT", "1920/508x1200/286+1920+0", "none"},
                                         {"LEFT", "1920/508x1200/286+0+0", "screen"}}});
    }
};

TEST_F(TwoMonitorsTest, Form1ComesUpOnThePrimaryMonitorAtItsDesignedOffset) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const WindowInfo form1 = infoOf("Form1");
    EXPECT_EQ(form1.x, 1920 + kForm1.topLeft.x());
    EXPECT_EQ(form1.y, kForm1.topLeft.y());
}

TEST_F(TwoMonitorsTest, AQuizMovedToTheOtherMonitorStaysThereOnNext) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const std::optional<XWindow> form1 = window("Form1");
    ASSERT_TRUE(form1);
    ASSERT_EQ(desktop().tool({"xdotool", "windowmove", std::to_string(*form1), "100", "100"}).exitCode, 0);
    ASSERT_TRUE(waitUntil([&] { return infoOf("Form1").x == 100; })) << "Form1 did not move";
    // "Далее" hides Form1 before it shows Form2: Form2 still follows it.
    ASSERT_NO_FATAL_FAILURE(goOn(1));
    const WindowInfo form2 = infoOf("Form2");
    EXPECT_EQ(form2.x, kForm2.topLeft.x()) << "Form2 is not on the left monitor";
    EXPECT_EQ(form2.y, kForm2.topLeft.y());
}

}  // namespace
}  // namespace rebus::desktop
