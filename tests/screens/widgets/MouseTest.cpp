/*
 * Checks which drawn control a mouse press reaches and which sequences of events count as a click.
 * Events go to the form's client area rather than to the controls, so the tests cover the search
 * for the control under the point and the pairing of press and release. The form is created with
 * the names of the handlers it should know, and its call counts are the result. The last test
 * sends its input through the window handle instead, to include the making of double clicks.
 */
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// Sends one mouse event the way the window system delivers it: the second
// press of a double click arrives as a double-click event.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // Qt reports the buttons held after the event: none once the button is released, but still the
    // button during a press or a move, as in a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint at) {
    send(widget, QEvent::MouseButtonPress, at);
    send(widget, QEvent::MouseButtonRelease, at);
}

// Image1 fills most of the window; Image2 lies over it; Label1 lies over
// Image1 elsewhere. Only the pictures have handlers.
ScreenDescription stacked() {
    // Later entries lie on top. Image2 covers pixels 50 to 109 both ways; the label grows from its
    // described 5 by 5 to fit its caption.
    return testWindow({
        {.kind = K::Image, .name = "Image1", .left = 0, .top = 0, .width = 200, .height = 150, .onClick = "Image1Click"},
        {.kind = K::Image, .name = "Image2", .left = 50, .top = 50, .width = 60, .height = 60, .onClick = "Image2Click"},
        {.kind = K::Label, .name = "Label1", .left = 150, .top = 100, .width = 5, .height = 5, .caption = "ЖЖ"},
    });
}

struct RouteCase {
    const char* name;
    bool image2Enabled;
    bool image2Visible;
    QPoint at;
    int image1Clicks, image2Clicks;
};

class PressRoutingTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PressRoutingTest, GoesToTheTopmostVisibleEnabledDrawnControl) {
    const RouteCase& p = GetParam();
    TestForm form{"Image1Click", "Image2Click"};
    buildAndShow(stacked(), form);
    // Changed after the form is shown, so routing has to follow the control's present state and
    // not the one it was built with.
    form.drawn("Image2")->setEnabled(p.image2Enabled);
    form.drawn("Image2")->setVisible(p.image2Visible);
    click(form.clientArea(), p.at);
    EXPECT_EQ(form.calls("Image1Click"), p.image1Clicks);
    EXPECT_EQ(form.calls("Image2Click"), p.image2Clicks);
}

// At (60, 60) Image2 lies over Image1, and the press falls through to Image1 when Image2 is
// disabled or hidden. The label differs: it has no handler, yet it takes the press, so Image1
// beneath counts nothing. Image2 starts at 50 and is 60 wide, so x 109 still hits it and x 110
// goes to Image1. The point (250, 180) lies outside the 200 by 150 of Image1.
INSTANTIATE_TEST_SUITE_P(Cases, PressRoutingTest, ::testing::Values(
    RouteCase{"TopmostTakesIt", true, true, {60, 60}, 0, 1},
    RouteCase{"DisabledPassesItBeneath", false, true, {60, 60}, 1, 0},
    RouteCase{"HiddenIsNotHit", true, false, {60, 60}, 1, 0},
    RouteCase{"LabelTakesItAndDoesNothing", true, true, {152, 102}, 0, 0},
    RouteCase{"BesideEveryControlNothing", true, true, {250, 180}, 0, 0},
    RouteCase{"LastPixelOfTheControl", true, true, {109, 109}, 0, 1},
    RouteCase{"FirstPixelPastIt", true, true, {110, 109}, 1, 0}
), [](const auto& info) { return std::string(info.param.name); });

TEST(PressRoutingTest, ADisabledControlOverTheWindowAloneClicksNothing) {
    TestForm form{"Image2Click"};
    // Here the control is disabled in the description itself, and no other control lies beneath to
    // take the press.
    buildAndShow(testWindow({{.kind = K::Image, .name = "Image2", .left = 50, .top = 50, .width = 60, .height = 60,
                              .enabled = false, .onClick = "Image2Click"}}), form);
    click(form.clientArea(), {60, 60});
    EXPECT_EQ(form.calls("Image2Click"), 0);
}

// A 1 x 1 picture control holding a 14 x 14 picture: a press and a release
// both on its one pixel click it.
struct Step {
    QEvent::Type type;
    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;
};

struct ClickCase {
    const char* name;
    std::vector<Step> steps;
    int clicks;
};

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, NeedsPressAndReleaseInside) {
    TestFiles files;
    files.jpeg("spot.jpg", 14, 14, QColor(255, 0, 0));
    TestForm form{"Image1Click"};
    buildAndShow(testWindow({{.kind = K::Image, .name = "Image1", .left = 5, .top = 5, .width = 1, .height = 1,
                              .picture = PictureRef{"spot.jpg", assets::PictureRole::Hotspot},
                              .onClick = "Image1Click"}}),
                 form, files);
    // The steps go to one form in order, because a release is judged by the press that came before
    // it.
    for (const Step& s : GetParam().steps) send(form.clientArea(), s.type, s.at, s.button);
    EXPECT_EQ(form.calls("Image1Click"), GetParam().clicks);
}

constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Release = QEvent::MouseButtonRelease;
constexpr auto Double = QEvent::MouseButtonDblClick;

// The control at (5, 5) owns that single pixel, so (6, 5) and (5, 6) are already beside it. Moving
// away does not cancel the press as long as the release is back inside. In a double click the
// second press arrives as a different event type and starts no new click, so its release adds
// nothing; two plain presses count twice.
INSTANTIATE_TEST_SUITE_P(Sequences, ClickTest, ::testing::Values(
    ClickCase{"OnItsPixel", {{Press, {5, 5}}, {Release, {5, 5}}}, 1},
    ClickCase{"ReleasedBeside", {{Press, {5, 5}}, {Release, {6, 5}}}, 0},
    ClickCase{"ReleasedOutsideTheWindow", {{Press, {5, 5}}, {Release, {-20, 400}}}, 0},
    ClickCase{"PressedBeside", {{Press, {5, 6}}, {Release, {5, 5}}}, 0},
    ClickCase{"LeavesAndComesBack", {{Press, {5, 5}}, {QEvent::MouseMove, {40, 40}}, {Release, {5, 5}}}, 1},
    ClickCase{"RightButton", {{Press, {5, 5}, Qt::RightButton}, {Release, {5, 5}, Qt::RightButton}}, 0},
    ClickCase{"DoubleClickIsOneClick", {{Press, {5, 5}}, {Release, {5, 5}}, {Double, {5, 5}}, {Release, {5, 5}}}, 1},
    ClickCase{"TwoSeparateClicks", {{Press, {5, 5}}, {Release, {5, 5}}, {Press, {5, 5}}, {Release, {5, 5}}}, 2}
), [](const auto& info) { return std::string(info.param.name); });

// Through the window system's own path: the window turns the second of two
// quick presses into a double click.
TEST(ClickTest, ADoubleClickOnTheWindowGivesOneClick) {
    TestForm form{"Image1Click"};
    buildAndShow(testWindow({{.kind = K::Image, .name = "Image1", .left = 5, .top = 5, .width = 10, .height = 10,
                              .onClick = "Image1Click"}}), form);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(form.calls("Image1Click"), 1);
    // The wait of 1000 ms before this press keeps it from being joined to the double click, so it
    // counts as a click of its own.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(8, 8), 1000);
    EXPECT_EQ(form.calls("Image1Click"), 2);
}

}  // namespace
}  // namespace rebus::screens::testing
