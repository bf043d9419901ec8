/*
 * Renders windows with overlapping controls and reads pixels to learn which one lies on top. One
 * group of tests puts a drawn label against four kinds of windowed control, which must win
 * although created first. The other puts two drawn pictures together, where the later one wins but
 * stays within its own control.
 */
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/Label.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

struct CoverCase {
    const char* name;
    ControlKind kind;
};

class WindowedAboveDrawnTest : public ::testing::TestWithParam<CoverCase> {};

// A red label created after a windowed control and overlapping it still lies
// beneath it: where they overlap the window shows the windowed control.
TEST_P(WindowedAboveDrawnTest, CoversALabelCreatedAfterIt) {
    TestForm form;
    buildAndShow(testWindow({
        {.kind = GetParam().kind, .name = "Windowed1", .left = 40, .top = 40, .width = 120, .height = 40},
        {.kind = K::Label, .name = "Label1", .left = 60, .top = 45, .width = 5, .height = 5, .color = Color::clRed,
         .font = FontDescription{.name = "Arial", .height = -40}, .parentFont = false, .caption = "ЖЖЖЖЖЖЖЖ"},
    }), form);
    QWidget& windowed = *form.windowed("Windowed1");
    // The label's rectangle is read after building, and the overlap must not be empty, or finding
    // no red in it would prove nothing.
    const QRect overlap = form.label("Label1")->rect() & windowed.geometry();
    ASSERT_FALSE(overlap.isEmpty());

    const QImage window = render(form);
    const QImage own = render(windowed);
    // The margins take in strong red and leave out the pale, blended edges of the letters.
    auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
    EXPECT_EQ(countPixels(window, overlap, red), 0) << "the label shows through";
    for (int y = overlap.top(); y <= overlap.bottom(); y += 3)
        for (int x = overlap.left(); x <= overlap.right(); x += 3)
            ASSERT_EQ(window.pixel(x, y), own.pixel(QPoint(x, y) - windowed.pos())) << x << "," << y;
    // Outside the windowed control the label does show.
    EXPECT_GT(countPixels(window, form.label("Label1")->rect(), red), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowedAboveDrawnTest, ::testing::Values(
    CoverCase{"EditField", K::Edit},
    CoverCase{"GlyphButton", K::BitBtn},
    CoverCase{"PushButton", K::Button},
    CoverCase{"MemoBox", K::Memo}
), [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnOrderTest, ALaterDrawnControlCoversAnEarlierOneAndIsCutAtItsEdges) {
    TestFiles files;
    files.jpeg("green.jpg", 90, 90, QColor(0, 200, 0)).jpeg("blue.jpg", 200, 200, QColor(0, 0, 255));
    TestForm form;
    buildAndShow(testWindow({
        {.kind = K::Image, .name = "Image1", .left = 10, .top = 10, .width = 100, .height = 100,
         .picture = PictureRef{"green.jpg", assets::PictureRole::Background}},
        // Larger than its control: only its top-left 40 x 30 shows.
        {.kind = K::Image, .name = "Image2", .left = 50, .top = 50, .width = 40, .height = 30,
         .picture = PictureRef{"blue.jpg", assets::PictureRole::Background}},
    }), form, files);
    const QImage image = render(form);
    const QColor white(255, 255, 255), green(0, 200, 0), blue(0, 0, 255);
    EXPECT_TRUE(sameColor(image.pixel(50, 50), blue, 8));
    // The last pixel inside Image2: 50 + 40 - 1 across, 50 + 30 - 1 down. The next two checks step
    // one pixel past it. A tolerance of 8 allows for JPEG loss.
    EXPECT_TRUE(sameColor(image.pixel(89, 79), blue, 8));
    EXPECT_TRUE(sameColor(image.pixel(90, 79), green, 8)) << "the blue picture is not cut at its control";
    EXPECT_TRUE(sameColor(image.pixel(89, 80), green, 8));
    // The green picture is smaller than its control: the window shows below it.
    EXPECT_TRUE(sameColor(image.pixel(99, 99), green, 8));
    // The green picture covers 10 to 99 both ways, while its control runs on to 109; 100 is the
    // first pixel beyond the picture.
    EXPECT_TRUE(sameColor(image.pixel(100, 100), white));
    EXPECT_TRUE(sameColor(image.pixel(100, 20), white));
    EXPECT_TRUE(sameColor(image.pixel(105, 20), white));
}

}  // namespace
}  // namespace rebus::screens::testing
