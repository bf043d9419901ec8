/*
 * Checks on a shown form that a label paints an opaque box exactly as large as its text, in its
 * own colour or else the window's, and that an incomplete font falls back to the font defaults.
 * The box tests lay a label over a blue picture, compare its rectangle with one measured by font
 * metrics, then count pixels in the rendered image. Blue is the marker: inside the box it means
 * the picture shows through, and where it is missing just outside, the box paints too far.
 */
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/Label.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

const QColor kPictureBlue(0, 0, 255);

// The margin of 60 lets the picture's blue drift a little in JPEG coding, while white, grey and
// cream still fail: pure blue leads by 255, white by 0.
bool bluish(QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60; }

// A blue picture over the whole client area and a label on top of it.
ScreenDescription labelOverPicture(Color windowColor, std::optional<Color> labelColor, std::string_view caption) {
    // The label is described as 5 by 5, far smaller than its text, so a box that fits the text
    // cannot come from the description.
    ScreenDescription d = testWindow({
        {.kind = K::Image, .name = "Image1", .left = 0, .top = 0, .width = 300, .height = 200,
         .picture = PictureRef{"blue.jpg", assets::PictureRole::Background}},
        {.kind = K::Label, .name = "Label1", .left = 20, .top = 30, .width = 5, .height = 5, .color = labelColor,
         .caption = caption},
    });
    d.color = windowColor;
    return d;
}

TestFiles bluePicture() { return TestFiles().jpeg("blue.jpg", 300, 200, kPictureBlue); }

QSize textSize(const Label& label, const QString& caption) {
    const QFontMetrics metrics(label.font());
    // An empty caption is measured as one space, so the expected box is still a space wide and one
    // line high.
    return {metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption), metrics.height()};
}

// The label's box covers the picture exactly: nothing of the picture inside
// it, the picture all round it.
void expectOpaqueBox(const QImage& image, QRect box, QColor boxColor) {
    EXPECT_EQ(countPixels(image, box, bluish), 0) << "the picture shows through the label";
    // Half the area is enough, since the letters cover part of the fill.
    EXPECT_GT(countPixels(image, box, [&](QRgb p) { return sameColor(p, boxColor); }), box.width() * box.height() / 2)
        << "the box is not filled with its colour";
    // One pixel wider on all four sides: a box at (20, 30) gives a ring starting at (19, 29),
    // which must still lie inside the image.
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        EXPECT_TRUE(bluish(image.pixel(x, ring.top()))) << "above the box at x " << x;
        EXPECT_TRUE(bluish(image.pixel(x, ring.bottom()))) << "below the box at x " << x;
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        EXPECT_TRUE(bluish(image.pixel(ring.left(), y))) << "left of the box at y " << y;
        EXPECT_TRUE(bluish(image.pixel(ring.right(), y))) << "right of the box at y " << y;
    }
}

struct BoxCase {
    const char* name;
    Color windowColor;
    std::optional<Color> labelColor;
    Color expected;
};

class LabelBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LabelBoxTest, IsABoxOfItsColourExactlyTheSizeOfItsText) {
    const BoxCase& p = GetParam();
    TestForm form;
    buildAndShow(labelOverPicture(p.windowColor, p.labelColor, "Жук и пчела"), form, bluePicture());
    const Label& label = *form.label("Label1");
    const QRect expected(QPoint(20, 30), textSize(label, label.caption()));
    // Stops here on a wrong size, because the pixel checks below rely on this rectangle.
    ASSERT_EQ(label.rect(), expected);
    expectOpaqueBox(render(form), expected, rgb(p.expected));
}

INSTANTIATE_TEST_SUITE_P(Colours, LabelBoxTest, ::testing::Values(
    BoxCase{"WindowColourWhite", Color::clWhite, std::nullopt, Color::clWhite},
    BoxCase{"WindowColourBtnFace", Color::clBtnFace, std::nullopt, Color::clBtnFace},
    BoxCase{"OwnColourCream", Color::clBtnFace, Color::clCream, Color::clCream}
), [](const auto& info) { return std::string(info.param.name); });

TEST(LabelCaptionTest, ANewCaptionKeepsTheCornerAndResizesTheBox) {
    TestForm form;
    buildAndShow(labelOverPicture(Color::clWhite, std::nullopt, "Жук"), form, bluePicture());
    Label& label = *form.label("Label1");
    // Goes from long to short to empty and back to wider, so the box both shrinks and grows; the
    // trailing spaces of the last caption count in its width.
    for (const QString& caption : {QStringLiteral("Правильный ответ — «Здоровье»"), QStringLiteral("Ж"),
                                  QStringLiteral(""), QStringLiteral("Ж  ")}) {
        SCOPED_TRACE(caption.toStdString());
        label.setCaption(caption);
        const QRect expected(QPoint(20, 30), textSize(label, caption));
        ASSERT_EQ(label.rect(), expected);
        // Shrinking gives the picture back where the longer box was.
        expectOpaqueBox(render(form), expected, rgb(Color::clWhite));
    }
}

TEST(LabelFontTest, AFontFieldLeftOutTakesTheFontDefaultNotTheWindows) {
    ScreenDescription d = testWindow({
        {.kind = K::Label, .name = "Label1", .left = 10, .top = 10, .width = 5, .height = 5,
         .font = FontDescription{.name = "Arial"}, .parentFont = false, .caption = "ЖЖЖ"},
        {.kind = K::Label, .name = "Label2", .left = 10, .top = 60, .width = 5, .height = 5, .caption = "ЖЖЖ"},
    });
    d.font = FontDescription{.name = "Arial", .height = -30, .color = Color::clRed};
    d.textHeight.reset();  // this window font would otherwise scale the controls
    TestForm form;
    buildAndShow(d, form);
    // Label1 names a font but no height, so it gets 11 pixels and not the window's 30; Label2 has
    // no font of its own and takes the window's, where height -30 means 30 pixels.
    EXPECT_EQ(form.label("Label1")->font().pixelSize(), 11);
    EXPECT_EQ(form.label("Label2")->font().pixelSize(), 30);

    const QImage image = render(form);
    auto reddish = [](QRgb p) { return qRed(p) > qGreen(p) + 80; };
    auto dark = [](QRgb p) { return qGray(p) < 60; };
    EXPECT_EQ(countPixels(image, form.label("Label1")->rect(), reddish), 0);
    EXPECT_GT(countPixels(image, form.label("Label1")->rect(), dark), 0);
    EXPECT_GT(countPixels(image, form.label("Label2")->rect(), reddish), 0);
}

}  // namespace
}  // namespace rebus::screens::testing
