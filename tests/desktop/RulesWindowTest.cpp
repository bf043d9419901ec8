// The rules window is the one window that can be resized: made smaller than
// its controls it scrolls, and at its designed size it shows no scroll bar.
#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// Scroll bars stand along the right and bottom edges of the client area,
// with an arrow button at each end.
constexpr int kBar = 16;
const QRgb kArrow = qRgb(0, 0, 0);

struct Bars {
    bool right, bottom;
};

Bars barsIn(const QImage& client) {
    const int w = client.width(), h = client.height();
    const QRect upArrow(w - kBar, 0, kBar, kBar), leftArrow(0, h - kBar, kBar, kBar);
    return {count(client, upArrow, kArrow) >= 4 && !uniformly(client, QRect(w - kBar, 0, kBar, h - kBar), kBtnFace),
            count(client, leftArrow, kArrow) >= 4 && !uniformly(client, QRect(0, h - kBar, w - kBar, kBar), kBtnFace)};
}

using RulesWindowTest = QuizDesktopTest;

TEST_F(RulesWindowTest, ScrollBarsOnlyWhenSmallerThanItsControls) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    ASSERT_TRUE(waitActive("Form9"));
    waitUntil([&] { return windowRect("Form9") == QRect(kForm9TopLeft, kForm9Outer); });
    ASSERT_EQ(windowRect("Form9"), QRect(kForm9TopLeft, kForm9Outer));
    keepWindowShot("Form9", "form9.png");

    // Designed size: the controls end within 542 x 532; beyond them, and
    // along the edges where bars would stand, only the window colour.
    const QImage designed = clientShot("Form9");
    ASSERT_GE(designed.width(), 542 + kBar);
    ASSERT_GE(designed.height(), 532 + kBar);
    EXPECT_TRUE(uniformly(designed, QRect(542, 0, designed.width() - 542, designed.height()), kBtnFace));
    EXPECT_TRUE(uniformly(designed, QRect(0, 532, designed.width(), designed.height() - 532), kBtnFace));
    const Bars none = barsIn(designed);
    EXPECT_FALSE(none.right);
    EXPECT_FALSE(none.bottom);

    // Smaller than the controls both ways: both bars.
    const std::string id = std::to_string(*window("Form9"));
    desktop().tool({"xdotool", "windowsize", id, "400", "300"});
    ASSERT_TRUE(waitUntil([&] {
        const WindowInfo i = infoOf("Form9");
        return i.width == 400 && i.height == 300;
    })) << "Form9 was not made smaller";
    const QImage small = clientShotWhen("Form9", [](const QImage& c) {
        const Bars b = barsIn(c);
        return b.right && b.bottom;
    });
    desktop().screenshot(artifact("rules-made-small.png"));
    const Bars both = barsIn(small);
    EXPECT_TRUE(both.right) << "no vertical scroll bar at 400 x 300";
    EXPECT_TRUE(both.bottom) << "no horizontal scroll bar at 400 x 300";

    // Narrower only: a horizontal bar alone.
    desktop().tool({"xdotool", "windowsize", id, "400", "700"});
    ASSERT_TRUE(waitUntil([&] { return infoOf("Form9").height == 700; })) << "Form9 was not made taller";
    const QImage narrow = clientShotWhen("Form9", [](const QImage& c) { return !barsIn(c).right; });
    const Bars one = barsIn(narrow);
    EXPECT_FALSE(one.right) << "a vertical scroll bar while the height suffices";
    EXPECT_TRUE(one.bottom) << "no horizontal scroll bar at a width of 400";
}

}  // namespace
}  // namespace rebus::desktop
