/*
 * Checks when a window gets scroll bars, how far they move its controls and that growing the
 * window shifts nothing. Each test builds the same three controls into a client area of a chosen
 * size, then judges scrolling from outside, by where a button's corner lies in the window.
 * Unscrolled, that corner is at 20, 20, and it moves up or left by the amount scrolled.
 */
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/PushButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// Visible controls reach to 400 x 280; a hidden one reaches much further and
// does not count.
ScreenDescription reaching(BorderStyle border, int clientWidth, int clientHeight) {
    // Image1 sets the extent: 250 + 150 = 400 across and 180 + 100 = 280 down. If the hidden
    // Image2 counted, both would be 900.
    ScreenDescription d = testWindow({
        {.kind = K::Button, .name = "Button1", .left = 20, .top = 20, .width = 80, .height = 30},
        {.kind = K::Image, .name = "Image1", .left = 250, .top = 180, .width = 150, .height = 100},
        {.kind = K::Image, .name = "Image2", .left = 0, .top = 0, .width = 900, .height = 900, .visible = false},
    });
    d.borderStyle = border;
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    return d;
}

std::vector<QScrollBar*> shownBars(Form& form) {
    std::vector<QScrollBar*> shown;
    // Bars may exist as children while hidden, so finding one is not enough.
    for (QScrollBar* bar : form.findChildren<QScrollBar*>())
        if (bar->isVisible()) shown.push_back(bar);
    return shown;
}

QPoint buttonInWindow(Form& form) { return form.pushButton("Button1")->mapTo(&form, QPoint(0, 0)); }

struct BarsCase {
    const char* name;
    BorderStyle border;
    QSize client;
    std::size_t bars;
};

class ScrollBarsTest : public ::testing::TestWithParam<BarsCase> {};

TEST_P(ScrollBarsTest, OnlyASizeableWindowSmallerThanItsControlsScrolls) {
    const BarsCase& p = GetParam();
    TestForm form;
    buildAndShow(reaching(p.border, p.client.width(), p.client.height()), form);
    EXPECT_EQ(shownBars(form).size(), p.bars);
    EXPECT_EQ(buttonInWindow(form), QPoint(20, 20));
}

// A client of exactly 400 x 280 still needs no bar. At 300 x 400 only the width falls short, and
// the height has 120 pixels to spare for the bar that appears.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarsTest, ::testing::Values(
    BarsCase{"SizeableHoldingItsControls", BorderStyle::bsSizeable, {400, 280}, 0},
    BarsCase{"SizeableLarger", BorderStyle::bsSizeable, {600, 500}, 0},
    BarsCase{"SizeableNarrower", BorderStyle::bsSizeable, {300, 400}, 1},
    BarsCase{"SizeableSmaller", BorderStyle::bsSizeable, {200, 150}, 2},
    BarsCase{"NoneSmaller", BorderStyle::bsNone, {200, 150}, 0},
    BarsCase{"SingleSmaller", BorderStyle::bsSingle, {200, 150}, 0}
), [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollStepTest, ArrowStepsEightPixelsAndAPageNineTenthsOfTheView) {
    TestForm form;
    buildAndShow(reaching(BorderStyle::bsSizeable, 200, 150), form);
    const auto bars = shownBars(form);
    ASSERT_EQ(bars.size(), 2u);
    // The search for children promises no orientation, so the two bars are told apart here.
    QScrollBar* vertical = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
    QScrollBar* horizontal = bars[0]->orientation() == Qt::Vertical ? bars[1] : bars[0];
    const QWidget* view = form.clientArea()->parentWidget();  // the viewport the controls scroll in

    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(buttonInWindow(form), QPoint(20, 12));
    // Back to the start first, or the 8 pixels already scrolled would add to the page step.
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The view is measured, since the bars take part of the client area. A view 140 high would
    // give a page of 126 and put the button at -106.
    EXPECT_EQ(buttonInWindow(form), QPoint(20, 20 - view->height() * 9 / 10));
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Only x is compared, as the vertical bar is still a page down.
    EXPECT_EQ(buttonInWindow(form).x(), 12);
    EXPECT_EQ(horizontal->pageStep(), view->width() * 9 / 10);

    // The range ends at the visible controls' edge.
    horizontal->triggerAction(QAbstractSlider::SliderToMaximum);
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    // At its maximum the view's far edge meets the controls' edge: a view 180 wide would stop at
    // 220.
    EXPECT_EQ(horizontal->maximum() + view->width(), 400);
    EXPECT_EQ(vertical->maximum() + view->height(), 280);
}

TEST(ScrollGrowTest, GrowingTheWindowNeverMovesAControl) {
    TestForm form;
    buildAndShow(reaching(BorderStyle::bsSizeable, 200, 150), form);
    // The first size is still below 400 x 280 both ways; the other two hold all the visible
    // controls, so the bars have to go on the way.
    for (QSize size : {QSize(300, 250), QSize(500, 400), QSize(800, 600)}) {
        form.resize(size);
        // Lets the resize and any layout it queued take effect before positions are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(buttonInWindow(form), QPoint(20, 20)) << size.width() << "x" << size.height();
        // This is Image1's corner, taken as a point of the client area.
        EXPECT_EQ(form.clientArea()->mapTo(&form, QPoint(250, 180)), QPoint(250, 180));
    }
    EXPECT_TRUE(shownBars(form).empty());
}

}  // namespace
}  // namespace rebus::screens::testing
