// The pictures whose lines and letters are read, the button glyphs and the
// part of each background its window shows are carried again at twice their
// size; the real windows draw those from 1.5 device pixels a layout pixel on,
// and the designed ones below it.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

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
    bool whole = true;  // else the part the window shows, at twice the client area's size
};

// Every picture with a larger size, and one button of each glyph.
const Holder kPictureHolders[] = {
    {WindowId::Form1, "Image2"}, {WindowId::Form2, "Image2"}, {WindowId::Form3, "Image2"},
    {WindowId::Form4, "Image2"}, {WindowId::Form5, "Image2"}, {WindowId::Form7, "Image2"},
    {WindowId::Form10, "Image1"},
    {WindowId::Form1, "Image1", false}, {WindowId::Form2, "Image1", false}, {WindowId::Form3, "Image1", false},
    {WindowId::Form4, "Image1", false}, {WindowId::Form5, "Image1", false}, {WindowId::Form7, "Image1", false},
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
            const QSize expected = h.whole ? 2 * QSize(picture->asset()->width(), picture->asset()->height())
                                           : 2 * form(h.window).clientArea()->size();
            EXPECT_EQ(QSize(picture->largerAsset()->width(), picture->largerAsset()->height()), expected);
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

// A layout shrunk to fit a small screen, at 2x (1.76 device pixels a layout
// pixel): the whole larger pictures are shrunk into their holders, but a
// background's part, whose corner would fall between layout pixels, gives
// way to the designed background.
TEST(LargerPicturesInAShrunkLayout, DrawWholePicturesButNotABackgroundsPart) {
    Windows windows(BuildOptions{.screenDpi = 96, .layoutPercent = 88});
    Form& form2 = windows[WindowId::Form2];
    renderAt(form2, 2.0);
    Picture* rebus = form2.picture("Image2");
    Picture* background = form2.picture("Image1");
    ASSERT_NE(rebus->largerAsset(), nullptr);
    EXPECT_TRUE(rebus->largerAsset()->decoded());
    EXPECT_FALSE(rebus->asset()->decoded());
    EXPECT_TRUE(background->asset()->decoded());
    EXPECT_TRUE(background->largerAsset() == nullptr || !background->largerAsset()->decoded());
}

// At twice the size on a 2x screen, every device pixel the picture shows is
// the larger picture's own pixel, nothing resampled: the whole closing
// picture from its holder's corner, and the part of a background its window
// shows from the client area's.
TEST(LargerPicturesAtTwice, AreDrawnPixelForPixel) {
    struct Case {
        WindowId window;
        const char* control;
        QPoint largerAt;  // client position of the larger picture's top-left pixel
    };
    const Case cases[] = {{WindowId::Form10, "Image1", QPoint(-16, -16)}, {WindowId::Form2, "Image1", QPoint(0, 0)}};
    Windows windows(BuildOptions{.screenDpi = 96});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.window)) + "." + c.control);
        Form& form = windows[c.window];
        const QImage shot = renderAt(form, 2.0);
        Picture* picture = form.picture(c.control);
        ASSERT_NE(picture->largerAsset(), nullptr);
        const auto pixels = picture->largerAsset()->pixels();
        const QRect larger(2 * c.largerAt, QSize(picture->largerAsset()->width(), picture->largerAsset()->height()));
        // Only where nothing lies over the picture, inside its holder.
        std::vector<QRect> over;
        for (QWidget* w : form.clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(form.clientArea())) over.push_back(w->geometry());
        for (DrawnControl* d : form.clientArea()->drawn())
            if (d != picture && d->isVisible()) over.push_back(d->rect());
        long compared = 0, differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint layout(x / 2, y / 2);
                if (!picture->rect().contains(layout) || !larger.contains(x, y) ||
                    std::any_of(over.begin(), over.end(), [&](const QRect& r) { return r.contains(layout); }))
                    continue;
                const QPoint p = QPoint(x, y) - larger.topLeft();
                const std::uint8_t* px = pixels.data() + (std::size_t(p.y()) * larger.width() + p.x()) * 3;
                ++compared;
                differing += shot.pixel(x, y) != qRgb(px[0], px[1], px[2]);
            }
        EXPECT_GT(compared, 500'000);
        EXPECT_EQ(differing, 0) << "of " << compared;
    }
}

}  // namespace
}  // namespace rebus::screens::testing
