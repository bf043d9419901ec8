#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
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
    auto reddish = [](QRgb p) { return qRed(p) > qGreen(p) + 50 && qRed(p) > qBlue(p) + 50; };
    auto ink = [](QRgb p) { return qGray(p) < 40; };
    EXPECT_EQ(countPixels(image, image.rect(), reddish), 0);
    EXPECT_GT(countPixels(image, image.rect().adjusted(4, 4, -4, -4), ink), 20) << "no caption in button text colour";
    EXPECT_EQ(form.pushButton("Button1")->font().pixelSize(), 20) << "the font's height is kept";
}

}  // namespace
}  // namespace rebus::screens::testing
