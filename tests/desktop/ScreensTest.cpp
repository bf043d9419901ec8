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

// The quiz's largest windows are Form10, 838 tall, and Form1, 758 wide with
// its menu bar: a work area smaller than that shrinks the whole quiz to the
// largest hundredth at which they fit. 1366 x 768 and 1024 x 768 at 100 %,
// under icewm's 26-pixel task bar: 742 / 838 = 0.885..., drawn by the quiz's
// own layout; at 125 % the toolkit's scale comes down to 100 % and the layout
// does the rest. 1920 x 1080 at 150 %: 1054 / 838 = 1.257..., the toolkit's
// scale comes down to 125 %.
const SmallScreen kLaptop{"Laptop", Screen{.width = 1366, .height = 768}, 0.88};
const SmallScreen kSchool{"School", Screen{.width = 1024, .height = 768}, 0.88};
const SmallScreen kLaptopAt125{"LaptopAt125", Screen{.width = 1366, .height = 768, .xftDpi = 120}, 0.88};
const SmallScreen kScaledLaptop{"ScaledLaptop", Screen{.width = 1920, .height = 1080, .xftDpi = 144}, 1.25};

template <const SmallScreen& S>
struct On {
    static constexpr const SmallScreen& small = S;
};

template <typename T>
class SmallScreenTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(T::small.screen, T::small.quizScale); }

    // The window whole inside the work area, frame and menu bar included, so
    // that every control on it is in reach.
    void expectWhole(const std::string& title) {
        const QRect area = desktop().workArea();
        ASSERT_FALSE(area.isEmpty()) << "no _NET_WORKAREA";
        SCOPED_TRACE(title);
        // The window manager may take a moment to frame and place it.
        QRect rect;
        waitUntil([&] {
            rect = windowRect(title);
            return area.contains(rect);
        });
        EXPECT_TRUE(area.contains(rect)) << "window at " << rect.x() << ", " << rect.y() << ", " << rect.width()
                                         << " x " << rect.height() << " passes the work area's edge at "
                                         << area.right() << ", " << area.bottom();
    }
};

using Screens = ::testing::Types<On<kLaptop>, On<kSchool>, On<kLaptopAt125>, On<kScaledLaptop>>;
class ScreenName {
public:
    template <typename T>
    static std::string GetName(int) {
        return T::small.name;
    }
};
TYPED_TEST_SUITE(SmallScreenTest, Screens, ScreenName);

TYPED_TEST(SmallScreenTest, EveryWindowIsWholeAndTheQuizPlaysToTheEnd) {
    const char* const answers[] = {"Лимон", "Иммунитет", "Движение", "Витамины", "Отдых"};
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_NO_FATAL_FAILURE(this->openRules());
    this->expectWhole("Form9");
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
        this->expectWhole(w.title());
        this->clickCentre(w.title(), kHintButton);
        this->clickCentre(w.title(), w.edit());
        this->type(answers[i]);
        this->clickCentre(w.title(), w.accept());
        const QRect verdict = scaledBy(w.label3Box(), this->scale());
        const auto shown = [&](const QImage& c) { return count(c, verdict, kGreen) >= 20; };
        EXPECT_TRUE(shown(this->clientShotWhen(w.title(), shown))) << "no verdict \"Правильно!\"";
        // The reminder box and every button still whole after the answer.
        this->expectWhole(w.title());
    }
    this->clickCentre("Form5", kCloseButton);
    ASSERT_TRUE(this->waitActive("Form7"));
    this->expectWhole("Form7");
    this->clickCentre("Form7", kCloseButton);
    ASSERT_TRUE(this->waitActive("Form10"));
    this->expectWhole("Form10");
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
