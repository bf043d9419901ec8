/*
 * Builds one window holding the control kinds in their various states, renders it, and compares
 * the part each windowed control covers with that control rendered alone. The pictures it needs
 * are drawn in code and handed over as files under the names the description refers to. States a
 * description cannot give, such as focus, the pressed look and the text of an edit, are set after
 * the window is shown. On request the rendering is also written to disk, at single and at double
 * scale.
 */
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/EditField.h"
#include "screens/GlyphButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// A 16 x 16 glyph: a green tick and a red dot on a 254-grey ground (its
// transparent colour), with a pure white frame that must stay white.
std::vector<std::uint8_t> tickGlyph() {
    // Rows run from the top down, three bytes a pixel, 16 * 16 * 3 = 768 bytes in all. The order
    // of the branches settles overlaps: the tick wins over the dot and the frame, so the dot's
    // centre at (11, 4) comes out green.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // These lines run the full width and height, so (0, 1) counts as frame too. The extra
            // bounds in the branch below cut them back to a closed rectangle and leave the
            // outermost ring 254-grey wherever the tick does not cross it.
            const bool frame = x == 1 || x == 14 || y == 1 || y == 14;
            // The left arm drops one row every two columns, from (0, 8) to (7, 11), by integer
            // division; the right arm climbs one row per column, from (7, 8) to (13, 2).
            const bool tick = (y == x / 2 + 8 && x < 8) || (y == 15 - x && x >= 7 && x < 14);
            // Squared distances below 5 give a small disc: (13, 4) is at 4 and belongs to it, (13,
            // 5) is at 5 and does not.
            const bool dot = (x - 11) * (x - 11) + (y - 4) * (y - 4) < 5;
            if (tick) rgb.insert(rgb.end(), {0, 128, 0});
            else if (dot) rgb.insert(rgb.end(), {220, 0, 0});
            else if (frame && x > 0 && y > 0 && x < 15 && y < 15) rgb.insert(rgb.end(), {255, 255, 255});
            else rgb.insert(rgb.end(), {254, 254, 254});
        }
    return rgb;
}

QImage photograph() {
    QImage image(420, 160, QImage::Format_RGB888);
    QPainter painter(&image);
    // The gradient runs from corner to corner and the lines are slanted, so a picture that is
    // shifted, scaled or cut looks different from one that is not. At 420 by 160 it is also larger
    // than the 400 by 140 of Image1.
    QLinearGradient gradient(0, 0, 420, 160);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 180, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    for (int x = 0; x < 420; x += 30) painter.drawLine(x, 0, x + 80, 160);
    return image;
}

ControlDescription glyphButton(std::string_view name, int left, int top, std::string_view caption, bool enabled) {
    ControlDescription c{.kind = K::BitBtn, .name = name, .left = left, .top = top, .width = 140, .height = 41,
                         .font = FontDescription{.name = "MS Sans Serif", .height = -21}, .parentFont = false,
                         .caption = caption, .glyph = PictureRef{"tick.bmp", assets::PictureRole::AcceptGlyph}};
    // Enabled buttons leave the field unset instead of stating true, so they also show what the
    // default looks like.
    if (!enabled) c.enabled = false;
    return c;
}

ScreenDescription everyControl() {
    const FontDescription cambria{.name = "Cambria", .height = -21};
    // Image1 starts at 300 and is 400 wide, so 80 of its columns fall outside the client width of
    // 620. Label3 and Label4 start at 320 and lie on top of it. The windowed controls do not
    // overlap one another; the comparison in the test needs that, since a covered control would
    // not match its own rendering.
    ScreenDescription d{
        .name = "TestForm", .className = "TTestForm", .clientWidth = 620, .clientHeight = 400,
        .borderStyle = BorderStyle::bsNone, .color = Color::clBtnFace, .menu = "MainMenu1", .pixelsPerInch = 96,
        .textHeight = 13,
        .controls = {
            // Reaches past the right edge: cut there.
            {.kind = K::Image, .name = "Image1", .left = 300, .top = 8, .width = 400, .height = 140,
             .picture = PictureRef{"photo.jpg", assets::PictureRole::Background}},
            {.kind = K::Label, .name = "Label1", .left = 8, .top = 8, .width = 1, .height = 1, .font = cambria,
             .parentFont = false, .caption = "Метка на фоне окна"},
            {.kind = K::Label, .name = "Label2", .left = 8, .top = 40, .width = 1, .height = 1, .enabled = false,
             .font = cambria, .parentFont = false, .caption = "Недоступная метка"},
            {.kind = K::Label, .name = "Label3", .left = 320, .top = 30, .width = 1, .height = 1, .font = cambria,
             .parentFont = false, .caption = "Метка над картинкой"},
            {.kind = K::Label, .name = "Label4", .left = 320, .top = 70, .width = 1, .height = 1,
             .color = Color::clCream, .font = cambria, .parentFont = false, .caption = "Кремовая метка"},
            {.kind = K::Label, .name = "Label5", .left = 8, .top = 72, .width = 1, .height = 1,
             .caption = "MS Sans Serif -11: 0123456789 Ваш ответ"},
            glyphButton("BitBtnNormal", 8, 160, "Обычная ", true),
            glyphButton("BitBtnFocused", 156, 160, "Фокус ", true),
            glyphButton("BitBtnPressed", 304, 160, "Нажата ", true),
            glyphButton("BitBtnDisabled", 452, 160, "Недоступна ", false),
            {.kind = K::BitBtn, .name = "BitBtnBare", .left = 8, .top = 100, .width = 140, .height = 41,
             .caption = "Без картинки"},
            {.kind = K::Button, .name = "Button1", .left = 156, .top = 100, .width = 130, .height = 41,
             .font = FontDescription{.name = "Engravers MT", .height = -20, .color = Color::clRed,
                                     .pitch = Pitch::fpFixed},
             .parentFont = false, .caption = "Закрыть"},
            {.kind = K::Edit, .name = "Edit1", .left = 8, .top = 214, .width = 290, .height = 40,
             .font = FontDescription{.name = "Cambria", .height = -27, .color = Color::clHotLight},
             .parentFont = false},
            {.kind = K::Edit, .name = "Edit2", .left = 310, .top = 214, .width = 290, .height = 40,
             .enabled = false, .font = FontDescription{.name = "Cambria", .height = -27, .color = Color::clHotLight},
             .parentFont = false},
            {.kind = K::Memo, .name = "Memo1", .left = 8, .top = 270, .width = 290, .height = 120,
             .color = Color::clMoneyGreen,
             .font = FontDescription{.name = "Cambria", .height = -16, .color = Color::clDefault},
             .parentFont = false,
             .lines = std::vector<std::string_view>{"Только для чтения: удостоверьтесь в правильности написания "
                                                    "ответа, слова с большой буквы."},
             .readOnly = true},
            {.kind = K::Memo, .name = "Memo2", .left = 310, .top = 270, .width = 290, .height = 120,
             .font = FontDescription{.name = "Times New Roman", .height = -16}, .parentFont = false,
             .lines = std::vector<std::string_view>{"Редактируемое поле", "во вторую строку"}},
            {.kind = K::MainMenu, .name = "MainMenu1",
             .children = {{.kind = K::MenuItem, .name = "N1", .caption = "Файл",
                           .children = {{.kind = K::MenuItem, .name = "N2", .caption = "Выход"}}},
                          {.kind = K::MenuItem, .name = "N3", .caption = "Справка"}}},
        }};
    return d;
}

// Every control kind in every state in one window. With
// REBUS_WRITE_SCREENSHOTS set, the picture is kept for people to look at.
TEST(ControlsScreenshot, RendersEveryControlKindInEveryState) {
    TestFiles files;
    // The names must match the PictureRef names in the description, and the files have to be there
    // before buildAndShow is given them.
    files.jpeg("photo.jpg", photograph()).bmp("tick.bmp", 16, 16, tickGlyph());
    TestForm form;
    buildAndShow(everyControl(), form, files);
    // The window must be active before BitBtnFocused can take the focus.
    activate(form);
    // The text is set on the live field because a Caption on an edit counts as a fault in a
    // description.
    form.edit("Edit1")->setText("Здоровье");
    form.edit("Edit2")->setText("Недоступно");
    form.windowed("BitBtnFocused")->setFocus(Qt::TabFocusReason);
    // setDown gives the pressed look without a click, and it stays until it is changed, so the
    // button is still down when the window is rendered.
    form.glyphButton("BitBtnPressed")->setDown(true);

    const QImage image = render(form);
    // The rectangles cut out below are in form coordinates. They fit the image only if one pixel
    // stands for one unit of the form.
    ASSERT_EQ(image.size(), form.size());
    // Each windowed control appears in the window as it draws itself.
    for (const char* name : {"BitBtnNormal", "BitBtnFocused", "BitBtnPressed", "BitBtnDisabled", "Button1", "Edit1",
                             "Edit2", "Memo1", "Memo2"}) {
        QWidget& w = *form.windowed(name);
        const QImage own = render(w);
        // mapTo gives the control's corner in the form's coordinates however deeply it is nested,
        // where pos() would be relative to its direct parent.
        const QPoint origin = w.mapTo(&form, QPoint(0, 0));
        // Every pixel has to agree, so a control that is covered, cut off or drawn in another
        // state inside the window fails under its own name.
        EXPECT_EQ(image.copy(QRect(origin, w.size())), own) << name;
    }
    // Being set is enough, even to an empty value. Without the variable the test writes no
    // screenshots.
    if (qEnvironmentVariableIsSet("REBUS_WRITE_SCREENSHOTS")) {
        // mkpath creates missing parent directories and also succeeds when the directory is
        // already there, so repeated runs work.
        ASSERT_TRUE(QDir().mkpath(REBUS_SCREENSHOT_DIR));
        EXPECT_TRUE(image.save(REBUS_SCREENSHOT_DIR "/controls.png"));
        // As a screen scaled twice shows it.
        QImage twice(form.size() * 2, QImage::Format_RGB32);
        // With this ratio the painter doubles its coordinates: what the form draws at (10, 20)
        // starts at pixel (20, 40), and text and lines are drawn at the finer scale instead of
        // being enlarged afterwards.
        twice.setDevicePixelRatio(2);
        form.render(&twice);
        // Only the ratio changes back; the pixels already drawn stay, twice as many each way as
        // the form has units.
        twice.setDevicePixelRatio(1);
        EXPECT_TRUE(twice.save(REBUS_SCREENSHOT_DIR "/controls@2x.png"));
    }
}

}  // namespace
}  // namespace rebus::screens::testing
