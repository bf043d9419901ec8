/*
 * Checks how a push button draws itself: its caption stays in the button text colour whatever the
 * font says, and having the focus adds an outline and a dotted rectangle. Both are judged from
 * rendered pixels. The focus test renders the same button before and after it gets the focus, and
 * relies on the form being active and the button starting without it.
 */
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/EditField.h"
#include "screens/PushButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

TEST(PushButtonTest, TheCaptionIgnoresTheFontColour) {
    TestForm form;
    buildAndShow(testWindow({{.kind = K::Button, .name = "Button1", .left = 10, .top = 10, .width = 180, .height = 50,
                              .font = FontDescription{.name = "Engravers MT", .height = -20, .color = Color::clRed,
                                                      .pitch = Pitch::fpFixed},
                              .parentFont = false, .caption = "Закрыть"}}),
                 form);
    const QImage image = render(*form.pushButton("Button1"));
    // Red has to lead both other channels, so black, white and greys never pass.
    auto reddish = [](QRgb p) { return qRed(p) > qGreen(p) + 50 && qRed(p) > qBlue(p) + 50; };
    auto ink = [](QRgb p) { return qGray(p) < 40; };
    EXPECT_EQ(countPixels(image, image.rect(), reddish), 0);
    // The inset of 4 leaves out the dark lines of the button's edge, which would otherwise pass
    // for a caption.
    EXPECT_GT(countPixels(image, image.rect().adjusted(4, 4, -4, -4), ink), 20) << "no caption in button text colour";
    EXPECT_EQ(form.pushButton("Button1")->font().pixelSize(), 20) << "the font's height is kept";
}

// "Закрыть" with an edit field before it in tab order.
ScreenDescription closeWindow() {
    // The edit field comes first in tab order, so that one Tab from it reaches the button.
    return testWindow({
        {.kind = K::Edit, .name = "Edit1", .left = 10, .top = 60, .width = 100, .height = 21, .tabOrder = 0},
        {.kind = K::Button, .name = "Button1", .left = 10, .top = 10, .width = 83, .height = 25,
         .font = FontDescription{.name = "Engravers MT", .height = -20, .color = Color::clRed, .pitch = Pitch::fpFixed},
         .parentFont = false, .caption = "Закрыть", .tabOrder = 1},
    });
}

enum class FocusBy { Mouse, Keyboard };

class PushButtonFocusTest : public ::testing::TestWithParam<FocusBy> {};

// With the focus the button shows the dark default-button outline along its
// edge and a dotted focus rectangle inside its frame, however it got the focus.
TEST_P(PushButtonFocusTest, TheFocusedButtonShowsOutlineAndFocusRectangle) {
    TestForm form;
    buildAndShow(closeWindow(), form);
    activate(form);
    PushButton& button = *form.pushButton("Button1");
    // The first image is the one compared against, so it must be taken without the focus.
    ASSERT_FALSE(button.hasFocus());
    const QImage unfocused = render(button);

    if (GetParam() == FocusBy::Mouse) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        // Starting from the field makes the focus arrive by a real Tab key, not by a direct call
        // on the button.
        form.edit("Edit1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.edit("Edit1"), Qt::Key_Tab);
    }
    ASSERT_TRUE(button.hasFocus());
    const QImage focused = render(button);

    const QRect edge = button.rect();
    const QColor outline = rgb(Color::clWindowFrame);
    // Middle of the top edge and middle of the left edge: (41, 0) and (0, 12) for the 83 by 25
    // button.
    for (const QPoint p : {QPoint(edge.center().x(), 0), QPoint(0, edge.center().y())}) {
        EXPECT_TRUE(sameColor(focused.pixel(p), outline)) << "no outline at " << p.x() << "," << p.y();
        EXPECT_FALSE(sameColor(unfocused.pixel(p), outline));
    }
    auto dark = [](QRgb p) { return qGray(p) < 60; };
    // Dots inside the frame that the unfocused button does not have.
    const QRect inside = edge.adjusted(2, 2, -2, -2);
    // Caption pixels are dark in both images and cancel out, leaving what the focus added.
    int dots = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dots += dark(focused.pixel(x, y)) && !dark(unfocused.pixel(x, y)) ? 1 : 0;
    // The inside is 79 by 21, so more than 50 dots are needed, about a quarter of its outline; a
    // dotted line fills about half.
    EXPECT_GT(dots, (inside.width() + inside.height()) / 2) << "no focus rectangle";
}

INSTANTIATE_TEST_SUITE_P(Ways, PushButtonFocusTest, ::testing::Values(FocusBy::Mouse, FocusBy::Keyboard),
                         [](const auto& info) { return std::string(info.param == FocusBy::Mouse ? "Mouse" : "Keyboard"); });

}  // namespace
}  // namespace rebus::screens::testing
