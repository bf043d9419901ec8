/*
 * Builds windows from descriptions and checks what surrounds their controls: the menu bar's place,
 * size and font, the window's position, and the errors that stop a build. The menu tests share one
 * description and differ in border, window font or resolution. The error tests call build
 * directly, without showing a window, and look for the name of the missing handler or control in
 * the BuildError.
 */
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/Label.h"
#include "screens/Look.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// The label sits in the client area's top-left corner and is filled with red, so its first pixels
// mark where the client area begins. N1 has a child and opens a drop-down; N3 is a bar item that
// clicks by itself.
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
    // The height is read from the bar and not written as a number. Were it 20, the window would be
    // 300 x 220, with the client area still 300 x 200 and starting at row 20.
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
    // Compared with the label's actual rectangle, not with the 5 x 5 of the description.
    EXPECT_EQ(box.size(), form.label("Label1")->rect().size());
}

TEST_P(MenuBarTest, AnItemWithoutChildrenRaisesItsClick) {
    TestForm form{"N2Click", "N3Click"};
    buildAndShow(withMenu(GetParam()), form);
    // trigger() raises the action without opening a menu, so the item inside the drop-down can be
    // tested the same way as the one on the bar.
    form.menuItem("N3")->trigger();
    form.menuItem("N2")->trigger();
    EXPECT_EQ(form.calls("N3Click"), 1);
    EXPECT_EQ(form.calls("N2Click"), 1);
    EXPECT_NE(form.menuItem("N1")->menu(), nullptr) << "an item with children opens a drop-down";
}

INSTANTIATE_TEST_SUITE_P(Borders, MenuBarTest,
                         ::testing::Values(BorderStyle::bsNone, BorderStyle::bsSingle, BorderStyle::bsSizeable));

// The bar and its drop-downs take the system's menu font, whatever the
// window's own font: the bar is as tall with a large window font as with the
// default one.
TEST(MenuFontTest, TheMenuTakesTheMenuFontNotTheWindowFont) {
    const QFont menu = menuFont();
    ScreenDescription large = withMenu(BorderStyle::bsNone);
    large.font = FontDescription{.name = "Times New Roman", .height = -20};
    TestForm form{"N2Click", "N3Click"};
    buildAndShow(large, form);
    // The window font must differ from the menu font in family, and have another size than the 12
    // pixels expected below, or the comparisons would pass without proving anything.
    ASSERT_NE(QFontInfo(form.font()).family(), QFontInfo(menu).family());
    ASSERT_EQ(form.font().pixelSize(), 20);
    // The bar and the drop-down are separate widgets, so each one's font is checked.
    for (const QWidget* w : {static_cast<const QWidget*>(form.menuBar()),
                             static_cast<const QWidget*>(form.menuItem("N1")->menu())}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(QFontInfo(w->font()).family(), QFontInfo(menu).family());
        EXPECT_EQ(w->font().pixelSize(), 12);
        EXPECT_EQ(w->font().weight(), QFont::Normal);
    }

    // A second window with the default font gives the bar height to compare with.
    TestForm plain{"N2Click", "N3Click"};
    buildAndShow(withMenu(BorderStyle::bsNone), plain);
    EXPECT_EQ(form.menuBar()->height(), plain.menuBar()->height());
}

// The menu font is sized in points, as the desktop's: on a screen of twice
// the resolution it has twice the pixels, like the window fonts.
TEST(MenuFontTest, GrowsWithTheScreenResolution) {
    // At 72 points to the inch these are all 9 points: 9 x 96 / 72 = 12, 9 x 144 / 72 = 18 and 9 x
    // 192 / 72 = 24 pixels.
    for (const auto& [dpi, pixels] : {std::pair{96, 12}, std::pair{144, 18}, std::pair{192, 24}}) {
        SCOPED_TRACE(dpi);
        TestForm form{"N2Click", "N3Click"};
        buildAndShow(withMenu(BorderStyle::bsNone), form, {}, dpi);
        EXPECT_EQ(form.menuBar()->font().pixelSize(), pixels);
        EXPECT_EQ(form.menuItem("N1")->menu()->font().pixelSize(), pixels);
    }
}

TEST(PlacementTest, AWindowPartlyOffTheScreenStaysWhereItIsDescribed) {
    ScreenDescription d = testWindow({});
    // Both coordinates are negative, so a window moved back onto the screen would give another
    // position.
    d.left = -50;
    d.top = -30;
    TestForm form;
    buildAndShow(d, form);
    EXPECT_EQ(form.pos(), QPoint(-50, -30));
}

TEST(BuildErrorTest, AFaultyDescriptionStopsTheBuildNamingTheFault) {
    TestForm form;
    // The form is made without any handler names, so the click named here has nothing to bind to.
    const ScreenDescription d = testWindow({{.kind = K::Image, .name = "Image1", .onClick = "Image1Click"}});
    try {
        build(d, form);
        // Reached only when build did not throw; any exception other than BuildError also fails
        // the test.
        FAIL() << "built a window whose class lacks Image1Click";
    } catch (const BuildError& e) {
        EXPECT_NE(std::string(e.what()).find("Image1Click"), std::string::npos) << e.what();
    }
}

// A window class whose handlers act on Edit1 as an edit field.
class UsingForm : public TestForm {
public:
    // The need is declared in the constructor, so it is already known when build checks the
    // controls.
    UsingForm() { usesControl("Edit1", ControlKind::Edit); }
};

struct UsedCase {
    const char* name;
    std::vector<ControlDescription> controls;
};

class UsedControlBuildTest : public ::testing::TestWithParam<UsedCase> {};

TEST_P(UsedControlBuildTest, AControlTheClassUsesButLacksStopsTheBuild) {
    UsingForm form;
    try {
        build(testWindow(GetParam().controls), form);
        FAIL() << "built a window without the edit field its class acts on";
    } catch (const BuildError& e) {
        // The text looked for is the class part "TestForm" with the control's name, although the
        // form here is a UsingForm.
        EXPECT_NE(std::string(e.what()).find("TestForm.Edit1"), std::string::npos) << e.what();
    }
}

// The first case has a control of the right kind under another name, the second the right name on
// another kind; both name and kind must match.
INSTANTIATE_TEST_SUITE_P(Descriptions, UsedControlBuildTest, ::testing::Values(
    UsedCase{"Missing", {{.kind = K::Edit, .name = "Edit2", .left = 0, .top = 0, .width = 50, .height = 20}}},
    UsedCase{"OfAnotherKind", {{.kind = K::Memo, .name = "Edit1", .left = 0, .top = 0, .width = 50, .height = 20}}}
), [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the failing cases: the same form builds once the name and the kind both fit.
TEST(UsedControlBuildTest, AControlThereWithItsKindBuilds) {
    UsingForm form;
    EXPECT_NO_THROW(build(testWindow({{.kind = K::Edit, .name = "Edit1", .left = 0, .top = 0, .width = 50,
                                       .height = 20}}), form));
}

}  // namespace
}  // namespace rebus::screens::testing
