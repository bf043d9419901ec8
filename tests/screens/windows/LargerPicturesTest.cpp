// The pictures whose lines and letters are read, and the button glyphs, are
// carried again at twice their size; the real windows draw those from 1.5
// device pixels a layout pixel on, and the designed ones below it.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

#include "screens/ClientArea.h"
#include "screens/Form.h"
#include "screens/GlyphButton.h"
#include "screens/Picture.h"
#include "screens/forms/Windows.h"

namespace rebus::screens::testing {
namespace {

struct Holder {
    WindowId window;
    const char* control;
};

// Every picture named for a larger size, and one button of each glyph.
const Holder kPictureHolders[] = {
    {WindowId::Form1, "Image2"}, {WindowId::Form2, "Image2"}, {WindowId::Form3, "Image2"},
    {WindowId::Form4, "Image2"}, {WindowId::Form5, "Image2"}, {WindowId::Form7, "Image2"},
    {WindowId::Form10, "Image1"},
};
const Holder kGlyphHolders[] = {
    {WindowId::Form1, "BitBtn1"},  // hint
    {WindowId::Form1, "BitBtn2"},  // next
    {WindowId::Form1, "BitBtn3"},  // accept
};

// The window's client area rendered as on a screen of that pixel ratio.
QImage renderAt(Form& form, double ratio) {
    QImage image((QSizeF(form.clientArea()->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    form.clientArea()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

struct Case {
    double ratio;
    bool larger;
};

class LargerPictures : public ::testing::TestWithParam<Case> {
protected:
    // Fresh windows for each ratio: what a run decodes depends on what it
    // painted before.
    void SetUp() override { windows = std::make_unique<Windows>(BuildOptions{.screenDpi = 96}); }
    Form& form(WindowId id) { return (*windows)[id]; }
    std::unique_ptr<Windows> windows;
};

TEST_P(LargerPictures, AreDrawnFromOneAndAHalfDevicePixelsALayoutPixel) {
    const Case c = GetParam();
    for (const Holder& h : kPictureHolders) {
        SCOPED_TRACE(std::string(nameOf(h.window)) + "." + h.control);
        Picture* picture = form(h.window).picture(h.control);
        ASSERT_TRUE(picture && picture->asset());
        renderAt(form(h.window), c.ratio);
        if (c.larger) {
            ASSERT_NE(picture->largerAsset(), nullptr) << "the larger picture was never chosen";
            EXPECT_TRUE(picture->largerAsset()->decoded());
            EXPECT_EQ(picture->largerAsset()->width(), 2 * picture->asset()->width());
            EXPECT_EQ(picture->largerAsset()->height(), 2 * picture->asset()->height());
            EXPECT_FALSE(picture->asset()->decoded()) << "the designed picture was decoded too";
        } else {
            EXPECT_EQ(picture->largerAsset(), nullptr) << "the larger picture was read";
            EXPECT_TRUE(picture->asset()->decoded());
        }
    }
    for (const Holder& h : kGlyphHolders) {
        SCOPED_TRACE(std::string(nameOf(h.window)) + "." + h.control);
        auto* button = dynamic_cast<GlyphButton*>(form(h.window).windowed(h.control));
        ASSERT_TRUE(button && button->glyph());
        renderAt(form(h.window), c.ratio);
        if (c.larger) {
            ASSERT_NE(button->largerGlyph(), nullptr) << "the larger glyph was never chosen";
            EXPECT_EQ(button->largerGlyph()->width(), 2 * button->glyph()->width());
            EXPECT_EQ(button->largerGlyph()->height(), 2 * button->glyph()->height());
        } else {
            EXPECT_EQ(button->largerGlyph(), nullptr) << "the larger glyph was read";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LargerPictures,
                         ::testing::Values(Case{1.0, false}, Case{1.25, false}, Case{1.5, true}, Case{2.0, true}),
                         [](const auto& info) {
                             return "Ratio" + std::to_string(int(info.param.ratio * 100));
                         });

// At twice the size on a 2x screen, every device pixel is the larger
// picture's own pixel: nothing is resampled.
TEST(LargerPicturesAtTwice, AreDrawnPixelForPixel) {
    Windows windows(BuildOptions{.screenDpi = 96});
    Form& form10 = windows[WindowId::Form10];
    const QImage shot = renderAt(form10, 2.0);
    Picture* picture = form10.picture("Image1");
    ASSERT_NE(picture->largerAsset(), nullptr);
    const auto pixels = picture->largerAsset()->pixels();
    const int width = picture->largerAsset()->width();
    ASSERT_EQ(picture->largerAsset()->height(), 2 * 860);
    const QRect button = form10.windowed("Button1")->geometry();
    const QPoint offset = -2 * picture->rect().topLeft();  // the holder stands at -16, -16
    long compared = 0, differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint p = QPoint(x, y) + offset;
            // The holder cuts the picture two columns short of the client
            // area's right edge.
            if (button.contains(x / 2, y / 2) || !picture->rect().contains(x / 2, y / 2)) continue;
            const std::uint8_t* px = pixels.data() + (std::size_t(p.y()) * width + p.x()) * 3;
            ++compared;
            differing += shot.pixel(x, y) != qRgb(px[0], px[1], px[2]);
        }
    EXPECT_GT(compared, 1'000'000);
    EXPECT_EQ(differing, 0) << "of " << compared;
}

}  // namespace
}  // namespace rebus::screens::testing
