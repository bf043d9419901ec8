/*
 * Checks a button that shows a glyph beside a caption: first the placement arithmetic alone, then
 * the pixels of a rendered button against that same arithmetic. The drawing tests find the glyph
 * by its pure red and the caption by its green, so the test glyph and the button's font colour
 * must keep to those colours. Further tests cover which glyph pixels let the button face through,
 * how a disabled button looks, and which mouse actions click.
 */
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/GlyphButton.h"
#include "screens/Look.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// The placement rule worked by hand.
struct LayoutCase {
    const char* name;
    QSize button, glyph, caption;
    bool focused, pressed;
    // The content rectangle is the area within which glyph and caption are centred; both positions
    // are in the button's coordinates, not relative to it.
    QRect content;
    QPoint glyphAt, captionAt;
};

class GlyphLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GlyphLayoutTest, CentresGlyphAndCaptionTogether) {
    const LayoutCase& p = GetParam();
    const GlyphButtonLayout at = layOutGlyphButton(p.button, p.glyph, p.caption, p.focused, p.pressed);
    EXPECT_EQ(at.content, p.content);
    // A part that is absent has no meaningful position, so it is not compared and the cases leave
    // it as {}.
    if (!p.glyph.isEmpty()) {
        EXPECT_EQ(at.glyphAt, p.glyphAt);
    }
    if (!p.caption.isEmpty()) {
        EXPECT_EQ(at.captionAt, p.captionAt);
    }
}

// Worked through for Normal: glyph, spacing and caption take 20 + 4 + 120 = 144, so the glyph
// starts at x = 2 + 35 = 37 and the caption at 37 + 20 + 4 = 61. Each is centred vertically by
// itself: the glyph at 2 + (69 - 20 + 1) div 2 = 27, the caption at 2 + (69 - 31 + 1) div 2 = 21.
INSTANTIATE_TEST_SUITE_P(States, GlyphLayoutTest, ::testing::Values(
    // R 2,2 213x69; m = (213 - 144 + 1) div 2 = 35.
    LayoutCase{"Normal", {217, 73}, {20, 20}, {120, 31}, false, false, {2, 2, 213, 69}, {37, 27}, {61, 21}},
    // R 1,1 215x71; m = 36.
    LayoutCase{"Focused", {217, 73}, {20, 20}, {120, 31}, true, false, {1, 1, 215, 71}, {37, 27}, {61, 21}},
    // As focused, one pixel right and down.
    LayoutCase{"Pressed", {217, 73}, {20, 20}, {120, 31}, true, true, {2, 2, 215, 71}, {38, 28}, {62, 22}},
    // No glyph: no spacing; m = (213 - 120 + 1) div 2 = 47.
    LayoutCase{"CaptionAlone", {217, 73}, {}, {120, 31}, false, false, {2, 2, 213, 69}, {}, {49, 21}},
    // No caption: m = (213 - 20 + 1) div 2 = 97.
    LayoutCase{"GlyphAlone", {217, 73}, {20, 20}, {}, false, false, {2, 2, 213, 69}, {99, 27}, {}},
    // Wider than the button: m = -53 div 2 = -26, truncated toward zero.
    LayoutCase{"CaptionWiderThanTheButton", {50, 20}, {}, {100, 13}, false, false, {2, 2, 46, 16}, {}, {-24, 4}}
), [](const auto& info) { return std::string(info.param.name); });

// A 6 x 4 red glyph whose bottom-left pixel is green, so green is its
// transparent colour.
std::vector<std::uint8_t> redGlyph() {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < 24; ++i) rgb.insert(rgb.end(), {255, 0, 0});
    // Rows run from the top, six pixels each with three bytes a pixel, so pixel 18 is the first of
    // the fourth and last row.
    rgb[18 * 3] = 0, rgb[18 * 3 + 1] = 255, rgb[18 * 3 + 2] = 0;
    return rgb;
}

ScreenDescription buttonWindow(std::string_view caption, bool withGlyph = true) {
    // The button has its own green font, which greenInk relies on to tell the caption from the
    // face.
    ControlDescription button{.kind = K::BitBtn, .name = "BitBtn1", .left = 10, .top = 10, .width = 217, .height = 73,
                              .font = FontDescription{.name = "MS Sans Serif", .height = -21, .color = Color::clGreen},
                              .parentFont = false, .caption = caption};
    if (withGlyph) button.glyph = PictureRef{"glyph.bmp", assets::PictureRole::AcceptGlyph};
    return testWindow({button, {.kind = K::Edit, .name = "Edit1", .left = 10, .top = 150, .width = 50, .height = 20}});
}

bool red(QRgb p) { return qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 0; }
// The margin of 40 over both other channels accepts the blended edges of letters and rejects
// greys, whose channels are equal.
bool greenInk(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }

// Where the ink of a text starts relative to the top-left corner of its line.
QPoint inkOffset(const QString& text, const QFont& font) {
    // Letters seldom begin exactly at the corner of their line, so the text is drawn once by
    // itself to measure the gap. The 40 extra pixels leave a margin of 20 on each side for ink
    // that overhangs.
    const QFontMetrics metrics(font);
    QImage scratch(metrics.horizontalAdvance(text) + 40, metrics.height() + 40, QImage::Format_RGB32);
    scratch.fill(rgb(Color::clBtnFace));
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(rgb(Color::clGreen));
        // drawText takes the baseline, so adding the ascent puts the top of the line at y = 20;
        // the same 20 is subtracted from the result.
        painter.drawText(QPoint(20, 20 + metrics.ascent()), text);
    }
    return boundingBox(scratch, scratch.rect(), greenInk).topLeft() - QPoint(20, 20);
}

enum class State { Normal, Focused, Pressed };

// The glyph and caption positions are measured from pixels; expected is computed from the sizes
// for the same state.
struct Drawn {
    QPoint glyph;
    QPoint caption;
    GlyphButtonLayout expected;
};

// Renders the button in a state and finds its glyph and caption in the pixels.
Drawn drawIn(State state, std::string_view caption) {
    TestFiles files;
    files.bmp("glyph.bmp", 6, 4, redGlyph());
    TestForm form;
    build(buttonWindow(caption), form, BuildOptions{.files = files.source()});
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    GlyphButton& button = *form.glyphButton("BitBtn1");
    // Pressed also takes this path, as a pressed button is laid out as a focused one moved by a
    // pixel.
    if (state != State::Normal) {
        activate(form);
        button.setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(button.hasFocus());
    }
    // setDown shows the pressed look without raising a click.
    if (state == State::Pressed) button.setDown(true);

    const QFontMetrics metrics(button.font());
    const QString text = button.text();
    const GlyphButtonLayout at = layOutGlyphButton(button.size(), {6, 4},
                                                   {metrics.horizontalAdvance(text), metrics.height()},
                                                   state != State::Normal, state == State::Pressed);
    const QImage image = render(button);
    const QRect glyph = boundingBox(image, image.rect(), red);
    // The green corner pixel does not shrink the box: other red pixels still reach the first
    // column and the last row.
    EXPECT_EQ(glyph.size(), QSize(6, 4));
    // The search starts right of the glyph, so no glyph pixel can be taken for caption ink.
    const QRect ink = boundingBox(image, QRect(glyph.right() + 1, 0, image.width(), image.height()), greenInk);
    // Taking off the offset turns the corner of the ink into the corner of the caption's line,
    // which is what the layout gives.
    return {glyph.topLeft(), ink.topLeft() - inkOffset(text, button.font()), at};
}

class GlyphPaintTest : public ::testing::TestWithParam<State> {};

TEST_P(GlyphPaintTest, DrawsGlyphAndCaptionWhereTheRulePutsThem) {
    const Drawn drawn = drawIn(GetParam(), "Принять");
    EXPECT_EQ(drawn.glyph, drawn.expected.glyphAt);
    EXPECT_EQ(drawn.caption, drawn.expected.captionAt);
}

TEST_P(GlyphPaintTest, ATrailingSpaceMovesTheGroupHalfASpaceLeft) {
    const Drawn withSpace = drawIn(GetParam(), "Принять ");
    const Drawn without = drawIn(GetParam(), "Принять");
    EXPECT_EQ(withSpace.glyph, withSpace.expected.glyphAt);
    EXPECT_EQ(withSpace.caption, withSpace.expected.captionAt);
    const int space = QFontMetrics(toQFont(Font{.height = -21})).horizontalAdvance(u' ');
    // With a space of one pixel the lower bound below would be 0, and a glyph that had not moved
    // would pass.
    ASSERT_GT(space, 1);
    const int shift = without.glyph.x() - withSpace.glyph.x();
    // The centring divides by two in whole pixels, so an odd space may round either way: a space
    // of 5 moves the group by 2 or 3.
    EXPECT_GE(shift, space / 2);
    EXPECT_LE(shift, (space + 1) / 2);
    EXPECT_EQ(without.caption.x() - withSpace.caption.x(), shift) << "the letters move with the glyph";
}

INSTANTIATE_TEST_SUITE_P(States, GlyphPaintTest, ::testing::Values(State::Normal, State::Focused, State::Pressed),
                         [](const auto& info) {
                             return std::string(info.param == State::Normal    ? "Normal"
                                                : info.param == State::Focused ? "Focused"
                                                                               : "Pressed");
                         });

// Top row: white, 254 grey, 253/254/254. Bottom row: 254 grey (the
// transparent colour), red, white.
std::vector<std::uint8_t> nearWhiteGlyph() {
    return {255, 255, 255, 254, 254, 254, 253, 254, 254, 254, 254, 254, 255, 0, 0, 255, 255, 255};
}

TEST(GlyphTransparencyTest, OnlyTheExactBottomLeftColourShowsTheFace) {
    TestFiles files;
    files.bmp("glyph.bmp", 3, 2, nearWhiteGlyph());
    TestForm form;
    buildAndShow(buttonWindow(""), form, files);
    GlyphButton& button = *form.glyphButton("BitBtn1");
    // With an empty caption the glyph is centred alone, which is why the layout gets an empty
    // caption size.
    const QPoint at = layOutGlyphButton(button.size(), {3, 2}, {}, false, false).glyphAt;
    const QImage image = render(button);
    const QColor face = rgb(Color::clBtnFace);
    // If the face were this very grey, a pixel left transparent could not be told from one that
    // was drawn.
    ASSERT_NE(face, QColor(254, 254, 254));
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(0, 0)), QColor(255, 255, 255)));
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(1, 0)), face));
    // Differs from the transparent colour by one step in red only and must still be drawn, so the
    // match has no tolerance.
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(2, 0)), QColor(253, 254, 254)));
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(0, 1)), face));
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(1, 1)), QColor(255, 0, 0)));
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(2, 1)), QColor(255, 255, 255)));
}

TEST(GlyphDisabledTest, ShowsASilhouetteInTheThreeDColours) {
    TestFiles files;
    files.bmp("glyph.bmp", 3, 2, nearWhiteGlyph());
    TestForm form;
    buildAndShow(buttonWindow("Далее"), form, files);
    GlyphButton& button = *form.glyphButton("BitBtn1");
    button.setEnabled(false);
    const QFontMetrics metrics(button.font());
    // The caption's size is passed as well, since the glyph's place depends on the width of the
    // whole group.
    const QPoint at = layOutGlyphButton(button.size(), {3, 2}, {metrics.horizontalAdvance(button.text()),
                                        metrics.height()}, false, false).glyphAt;
    const QImage image = render(button);
    // The red pixel must have lost its own colour, as the silhouette has no red in it.
    EXPECT_EQ(countPixels(image, image.rect(), red), 0);
    EXPECT_EQ(countPixels(image, image.rect(), greenInk), 0) << "the caption keeps its colour";
    // Every pixel that is not pure white is the shadow colour in place.
    const QColor shadow = rgb(Color::clBtnShadow);
    for (QPoint p : {QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(1, 1)})
        EXPECT_TRUE(sameColor(image.pixel(at + p), shadow)) << p.x() << "," << p.y();
    // A white pixel is left out: the highlight of its neighbour shows there.
    EXPECT_TRUE(sameColor(image.pixel(at + QPoint(0, 0)), rgb(Color::clBtnFace)));
}

TEST(GlyphButtonClickTest, ReleaseOverItAfterPressOnItClicks) {
    TestForm form{"Click"};
    ScreenDescription d = buttonWindow("Далее", false);
    // The button is the first control buttonWindow lists, so index 0 is the one given the handler.
    d.controls[0].onClick = "Click";
    buildAndShow(d, form);
    activate(form);
    GlyphButton& button = *form.glyphButton("BitBtn1");
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(form.calls("Click"), 1);
    EXPECT_TRUE(button.hasFocus()) << "a press gives the button the focus";
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
    // The button is 217 wide, so x = 300 is outside it: the press is abandoned and the count stays
    // at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(form.calls("Click"), 1);
}

}  // namespace
}  // namespace rebus::screens::testing
