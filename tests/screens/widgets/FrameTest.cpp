#include <QMenuBar>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/Label.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

ScreenDescription withMenu(BorderStyle border) {
    ScreenDescription d = testWindow({
        {.kind = K::Label, .name = "Label1", .left = 0, .top = 0, .width = 5, .height = 5, .color = Color::clRed,
         .caption = "Ж"},
        {.kind = K::MainMenu, .name = "MainMenu1", .left = 200, .top = 100,
         .children = {{.kind = K::MenuItem, .name = "N1", .caption = "Файл",
                       .children = {{.kind = K::MenuItem, .name = "N2", .caption = "Выход", .onClick = "N2Click"}}},
                      {.kind = K::MenuItem, .name = "N3", .caption = "Справка", .onClick = "N3Click"}}},
    });
    d.borderStyle = border;
    d.menu = "MainMenu1";
    return d;
}

class MenuBarTest : public ::testing::TestWithParam<BorderStyle> {};

// The bar is the window's top; the client area keeps its size below it.
TEST_P(MenuBarTest, SitsAboveTheClientAreaAndMakesTheWindowTaller) {
    TestForm form{"N2Click", "N3Click"};
    buildAndShow(withMenu(GetParam()), form);
    QMenuBar* bar = form.menuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const int barHeight = bar->height();
    ASSERT_GT(barHeight, 0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, barHeight));
    EXPECT_EQ(form.size(), QSize(300, 200 + barHeight));
    EXPECT_EQ(form.clientSize(), QSize(300, 200));
    EXPECT_EQ(form.clientArea()->mapTo(&form, QPoint(0, 0)), QPoint(0, barHeight));

    // The red label at Top 0 starts on the first row below the bar.
    const QImage image = render(form);
    const QRect box = boundingBox(image, image.rect(), [](QRgb p) { return p == qRgb(255, 0, 0); });
    EXPECT_EQ(box.topLeft(), QPoint(0, barHeight));
    EXPECT_EQ(box.size(), form.label("Label1")->rect().size());
}

TEST_P(MenuBarTest, AnItemWithoutChildrenRaisesItsClick) {
    TestForm form{"N2Click", "N3Click"};
    buildAndShow(withMenu(GetParam()), form);
    form.menuItem("N3")->trigger();
    form.menuItem("N2")->trigger();
    EXPECT_EQ(form.calls("N3Click"), 1);
    EXPECT_EQ(form.calls("N2Click"), 1);
    EXPECT_NE(form.menuItem("N1")->menu(), nullptr) << "an item with children opens a drop-down";
}

INSTANTIATE_TEST_SUITE_P(Borders, MenuBarTest,
                         ::testing::Values(BorderStyle::bsNone, BorderStyle::bsSingle, BorderStyle::bsSizeable));

TEST(PlacementTest, AWindowPartlyOffTheScreenStaysWhereItIsDescribed) {
    ScreenDescription d = testWindow({});
    d.left = -50;
    d.top = -30;
    TestForm form;
    buildAndShow(d, form);
    EXPECT_EQ(form.pos(), QPoint(-50, -30));
}

TEST(BuildErrorTest, AFaultyDescriptionStopsTheBuildNamingTheFault) {
    TestForm form;
    const ScreenDescription d = testWindow({{.kind = K::Image, .name = "Image1", .onClick = "Image1Click"}});
    try {
        build(d, form);
        FAIL() << "built a window whose class lacks Image1Click";
    } catch (const BuildError& e) {
        EXPECT_NE(std::string(e.what()).find("Image1Click"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace rebus::screens::testing
