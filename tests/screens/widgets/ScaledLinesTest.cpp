// Frames, bevels, button outlines and focus dots on a scaled screen: each is
// its 96-dpi line enlarged, with nothing of the window showing between a
// frame and the inside it surrounds.
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/GlyphButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// A window of a colour no control uses, so that a gap in a frame shows it:
// an empty edit field and text box, a focused and a pressed glyph button,
// and a push button.
class ScaledLinesTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        ScreenDescription d = testWindow({
            {.kind = K::Edit, .name = "Edit1", .left = 10, .top = 10, .width = 100},
            {.kind = K::Memo, .name = "Memo1", .left = 10, .top = 50, .width = 100, .height = 50,
             .lines = std::vector<std::string_view>{}},
            {.kind = K::BitBtn, .name = "BitBtn1", .left = 130, .top = 10, .width = 80, .height = 30, .caption = "Да"},
            {.kind = K::BitBtn, .name = "BitBtn2", .left = 130, .top = 50, .width = 80, .height = 30, .caption = "Нет"},
            {.kind = K::Button, .name = "Button1", .left = 130, .top = 90, .width = 80, .height = 25,
             .caption = "Ещё"},
        });
        d.color = Color::clMoneyGreen;
        ASSERT_NO_FATAL_FAILURE(buildAndShow(d, form_));
        ASSERT_NO_FATAL_FAILURE(activate(form_));
        form_.glyphButton("BitBtn1")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(form_.glyphButton("BitBtn1")->hasFocus());
        form_.glyphButton("BitBtn2")->setDown(true);
    }

    // The window drawn as a screen of the ratio shows it.
    QImage paintAt(double ratio) {
        QImage image((QSizeF(form_.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        form_.render(&image);
        image.setDevicePixelRatio(1);
        return image;
    }

    // The device pixels of a control's rim, `width` layout pixels deep.
    static std::vector<QPoint> rim(const QRect& control, double ratio, int width) {
        const QRect device(QPoint(int(std::ceil(control.left() * ratio)), int(std::ceil(control.top() * ratio))),
                           QPoint(int(std::floor((control.right() + 1) * ratio)) - 1,
                                  int(std::floor((control.bottom() + 1) * ratio)) - 1));
        const QRect inner = device.adjusted(int(width * ratio), int(width * ratio), -int(width * ratio),
                                            -int(width * ratio));
        std::vector<QPoint> out;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (!inner.contains(x, y)) out.emplace_back(x, y);
        return out;
    }

    TestForm form_;
};

// Every device pixel of each control's outer five layout pixels (frames,
// bevels, outlines, focus dots; no text reaches them) shows the layout pixel
// it lies in, as drawn at 1x.
TEST_P(ScaledLinesTest, EachControlsRimIsItsUnscaledRimEnlarged) {
    const double ratio = GetParam();
    const QImage one = paintAt(1.0), scaled = paintAt(ratio);
    for (const char* name : {"Edit1", "Memo1", "BitBtn1", "BitBtn2", "Button1"}) {
        SCOPED_TRACE(name);
        const QWidget* control = form_.windowed(name);
        ASSERT_NE(control, nullptr);
        const QRect box(control->mapTo(&form_, QPoint(0, 0)), control->size());
        int wrong = 0;
        for (const QPoint& p : rim(box, ratio, 5)) {
            // The layout pixel this device pixel lies in; on a fractional
            // scale a pixel on a boundary may take either side.
            const QPointF at = (QPointF(p) + QPointF(0.5, 0.5)) / ratio;
            const auto layout = [&](double dx, double dy) {
                return one.pixel(int(std::floor(at.x() + dx)), int(std::floor(at.y() + dy))) & 0xffffff;
            };
            const QRgb seen = scaled.pixel(p) & 0xffffff;
            const double slack = ratio == 2.0 ? 0.0 : 0.5 / ratio;
            bool likeOne = false;
            for (double dx : {-slack, 0.0, slack})
                for (double dy : {-slack, 0.0, slack}) likeOne |= seen == layout(dx, dy);
            if (!likeOne && wrong++ < 5)
                ADD_FAILURE() << "device pixel " << p.x() << "," << p.y() << " is " << std::hex << seen
                              << ", layout pixel " << std::dec << at.x() << "," << at.y() << " is " << std::hex
                              << layout(0, 0);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A column down through the edit field's top frame reads its two lines and
// then the white inside, each line one or two device pixels (two at twice),
// with no window colour between them.
TEST_P(ScaledLinesTest, TheEditFieldsFrameMeetsItsInsideWithNoGap) {
    const double ratio = GetParam();
    const QImage image = paintAt(ratio);
    const int x = int(60 * ratio);
    std::vector<std::pair<QRgb, int>> runs;  // colour, device pixels
    const QRgb window = rgb(Color::clMoneyGreen).rgb() & 0xffffff;
    for (int y = int(std::floor(10 * ratio)); y < int(20 * ratio); ++y) {
        const QRgb p = image.pixel(x, y) & 0xffffff;
        if (runs.empty() && p == window) continue;  // above the field
        if (runs.empty() || runs.back().first != p)
            runs.emplace_back(p, 1);
        else
            ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, rgb(Color::clBtnShadow).rgb() & 0xffffff);
    EXPECT_EQ(runs[1].first, rgb(Color::clWindowFrame).rgb() & 0xffffff);
    EXPECT_EQ(runs[2].first, 0xffffffu) << "the window shows between the frame and the field";
    for (int i : {0, 1}) {
        if (ratio == 2.0)
            EXPECT_EQ(runs[i].second, 2) << "line " << i;
        else
            EXPECT_TRUE(runs[i].second == 1 || runs[i].second == 2) << "line " << i << ": " << runs[i].second;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledLinesTest, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

}  // namespace
}  // namespace rebus::screens::testing
