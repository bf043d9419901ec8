// The rules window (from Form1's menu) and the credits window (from the
// hotspot on Form3): where they stand and how their buttons lead back.
#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// The outer rectangle of a framed window, frame included.
QRect outer(const WindowInfo& w) {
    if (w.frame.size() != 4) return {};
    return {w.x - w.frame[0], w.y - w.frame[2], w.width + w.frame[0] + w.frame[1], w.height + w.frame[2] + w.frame[3]};
}

using SideWindowsTest = QuizDesktopTest;

TEST_F(SideWindowsTest, RulesOpenFromTheMenuAtTheirDesignedOuterGeometry) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    // Their window is made before their first map, to learn its frame and
    // open at its outer size in one step: the first window shown must not
    // take it away.
    const std::optional<XWindow> framedEarly = window("Form9");
    ASSERT_TRUE(framedEarly) << "the rules have no window before they open";
    ASSERT_NO_FATAL_FAILURE(openRules());
    EXPECT_EQ(window("Form9"), framedEarly) << "the rules opened in a window made anew";
    const QRect designed(kForm9TopLeft, kForm9Outer);
    // The outer size is fitted once the window manager has framed the window.
    waitUntil([&] { return outer(infoOf("Form9")) == designed; });
    const WindowInfo form9 = infoOf("Form9");
    ASSERT_EQ(form9.frame.size(), 4u) << "Form9 has no frame extents";
    EXPECT_GT(form9.frame[2], form9.frame[3]) << "no title bar above Form9";
    EXPECT_EQ(outer(form9), designed);
    EXPECT_TRUE(waitActive("Form9"));
    EXPECT_TRUE(isViewable("Form1"));
    const std::vector<ManagedWindow> listed = taskbarListed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].title, "Rebus");
    desktop().screenshot(artifact("rules-beside-form1.png"));
}

// "Закрыть" on Form9 hides it and shows Form1, whichever question is shown.
class SideWindowsRulesCloseTest : public QuizDesktopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SideWindowsRulesCloseTest, ShowsForm1) {
    const bool goOnToForm2 = GetParam();
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    if (goOnToForm2) {
        ASSERT_NO_FATAL_FAILURE(goOn(1));
        ASSERT_TRUE(waitViewable("Form1", false));
        desktop().activate(*window("Form9"));  // as a click on its title bar
    }
    ASSERT_TRUE(waitActive("Form9"));
    clickCentre("Form9", kForm9CloseButton);
    ASSERT_TRUE(waitViewable("Form9", false));
    EXPECT_TRUE(waitViewable("Form1"));
    EXPECT_TRUE(waitActive("Form1"));
    if (goOnToForm2) {
        EXPECT_TRUE(isViewable("Form2"));
    }
}

INSTANTIATE_TEST_SUITE_P(SideWindows, SideWindowsRulesCloseTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BesideForm2" : "OverForm1"; });

// On the desktop of the other suites, at 200 %, and on a 1366 x 768 screen,
// where the quiz shrinks its own layout to fit: a window made anew is drawn
// at the same scale as before.
struct OnStandardScreen {
    static constexpr const char* name = "At100";
    static inline const Screen screen{};
    static constexpr double quizScale = 0;
};
struct OnScreenAt200 {
    static constexpr const char* name = "At200";
    static inline const Screen screen{.width = 3840, .height = 2400, .xftDpi = 192};
    static constexpr double quizScale = 0;
};
struct OnSmallScreen {
    static constexpr const char* name = "On1366x768";
    static inline const Screen screen{.width = 1366, .height = 768};
    static constexpr double quizScale = 0.88;
};

template <typename T>
class SideWindowsLeftBehindTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(T::screen, T::quizScale); }
};
class LeftBehindScreenName {
public:
    template <typename T>
    static std::string GetName(int) {
        return T::name;
    }
};
using LeftBehindScreens = ::testing::Types<OnStandardScreen, OnScreenAt200, OnSmallScreen>;
TYPED_TEST_SUITE(SideWindowsLeftBehindTest, LeftBehindScreens, LeftBehindScreenName);

// A window left behind while the player goes on gives up its native window
// and is made anew when it comes back. Form1 comes back from the rules twice,
// left one question before and then two: the second time it has been made
// anew, and it must stand and look as the first time, with one entry.
TYPED_TEST(SideWindowsLeftBehindTest, Form1ComesBackWholeFromTheRules) {
    const auto backFromTheRules = [&] {
        this->desktop().activate(*this->window("Form9"));
        ASSERT_TRUE(this->waitActive("Form9"));
        this->clickCentre("Form9", kForm9CloseButton);
        ASSERT_TRUE(this->waitActive("Form1"));
        this->pointerAway();
    };
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_NO_FATAL_FAILURE(this->openRules());
    ASSERT_NO_FATAL_FAILURE(this->goOn(1));
    ASSERT_NO_FATAL_FAILURE(backFromTheRules());
    const WindowInfo kept = this->infoOf("Form1");
    const XWindow keptId = *this->window("Form1");
    const QImage looked = this->clientShot("Form1");

    ASSERT_NO_FATAL_FAILURE(this->openRules());
    ASSERT_NO_FATAL_FAILURE(this->goOn(1));
    ASSERT_NO_FATAL_FAILURE(this->goOn(1, 2));
    ASSERT_TRUE(this->waitViewable("Form1", false));
    ASSERT_NO_FATAL_FAILURE(backFromTheRules());
    const WindowInfo made = this->infoOf("Form1");
    ASSERT_NE(*this->window("Form1"), keptId) << "Form1 was not made anew: nothing here tests a window made anew";
    EXPECT_EQ(QRect(made.x, made.y, made.width, made.height), QRect(kept.x, kept.y, kept.width, kept.height));
    EXPECT_TRUE(this->isViewable("Form3"));
    const QImage looks = this->clientShotWhen("Form1", [&](const QImage& shot) { return shot == looked; });
    EXPECT_TRUE(looks == looked) << "Form1 made anew looks unlike Form1 kept";
    looks.save(QString::fromStdString(this->artifact(this->testName() + "-made-anew.png")));
    if (looks != looked) looked.save(QString::fromStdString(this->artifact(this->testName() + "-kept.png")));
    EXPECT_EQ(this->taskbarListed().size(), 1u);
}

TEST_F(SideWindowsTest, HotspotOpensTheCreditsBesideForm3) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(2));
    ASSERT_TRUE(waitActive("Form3"));
    ASSERT_NO_FATAL_FAILURE(openCredits());
    waitUntil([&] { return infoOf("Form8").frame.size() == 4; });
    const WindowInfo form8 = infoOf("Form8");
    ASSERT_EQ(form8.frame.size(), 4u) << "Form8 has no frame extents";
    EXPECT_EQ(outer(form8).topLeft(), kForm8.topLeft);
    EXPECT_EQ(QSize(form8.width, form8.height), kForm8.client);
    EXPECT_TRUE(waitActive("Form8"));
    EXPECT_TRUE(isViewable("Form3"));
    desktop().screenshot(artifact("credits-beside-form3.png"));
    keepWindowShot("Form8", "form8.png");
}

// A click one pixel beside the hotspot opens nothing. "Далее" afterwards is
// handled after the click, so once Form4 shows the click has had its effect.
class SideWindowsBesideHotspotTest : public QuizDesktopTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(SideWindowsBesideHotspotTest, OpensNothing) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(2));
    ASSERT_TRUE(waitActive("Form3"));
    clickClient("Form3", kHotspot + GetParam());
    ASSERT_NO_FATAL_FAILURE(goOn(1, 3));
    EXPECT_FALSE(isViewable("Form8"));
}

INSTANTIATE_TEST_SUITE_P(SideWindows, SideWindowsBesideHotspotTest,
                         ::testing::Values(QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)),
                         [](const auto& info) {
                             const QPoint p = info.param;
                             return p.x() > 0 ? "Right" : p.x() < 0 ? "Left" : p.y() > 0 ? "Below" : "Above";
                         });

// "Вернуться " on Form8 hides it and shows Form3, whichever question is shown.
class SideWindowsCreditsBackTest : public QuizDesktopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SideWindowsCreditsBackTest, ShowsForm3) {
    const bool goOnToForm4 = GetParam();
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(2));
    ASSERT_TRUE(waitActive("Form3"));
    ASSERT_NO_FATAL_FAILURE(openCredits());
    if (goOnToForm4) {
        ASSERT_NO_FATAL_FAILURE(goOn(1, 3));
        ASSERT_TRUE(waitViewable("Form3", false));
        desktop().activate(*window("Form8"));
    }
    ASSERT_TRUE(waitActive("Form8"));
    clickCentre("Form8", kForm8BackButton);
    ASSERT_TRUE(waitViewable("Form8", false));
    EXPECT_TRUE(waitViewable("Form3"));
    EXPECT_TRUE(waitActive("Form3"));
    if (goOnToForm4) {
        EXPECT_TRUE(isViewable("Form4"));
    }
}

INSTANTIATE_TEST_SUITE_P(SideWindows, SideWindowsCreditsBackTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BesideForm4" : "OverForm3"; });

}  // namespace
}  // namespace rebus::desktop
