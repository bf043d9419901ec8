/*
 * Builds plain data for the controls and the frame of a question window, which the builder later
 * turns into widgets. The names are a contract with QuestionForm: it finds Edit1, Label3, Label4,
 * Memo1, Memo2 and BitBtn3 by these strings, and an onClick or onChange text has to match a
 * handler added to the form. The functions keep no state, so the order of calls does not matter.
 */
#pragma once

// The rows that the five question windows share. Each takes only what differs
// from window to window; everything else is as the template has it.

#include "screens/Description.h"

namespace rebus::screens::question {

using K = ControlKind;
using R = assets::PictureRole;

inline const FontDescription kCambria21{.name = "Cambria", .height = -21, .color = Color::clWindowText, .style = fsRegular};
inline const FontDescription kCambria27{.name = "Cambria", .height = -27, .color = Color::clWindowText, .style = fsRegular};
inline const FontDescription kCloseFont{.name = "Engravers MT", .height = -20, .color = Color::clRed,
                                        .style = fsRegular, .pitch = Pitch::fpFixed};

// QuestionForm::showReminder runs the memo's text through simplified(), so a trailing space and
// any line break after it are spoken as one space.
inline const std::vector<std::string_view> kReminder{
    "Удостоверьтесь в правильности написания ответа: проверьте ",
    "орфографию, слова должны быть написаны с большой буквы, на ",
    "русской раскладке и без пробелов.",
};

inline ControlDescription Image1(int left, int top, int width, int height, std::string_view file, bool enabled = true) {
    ControlDescription c{.kind = K::Image, .name = "Image1", .left = left, .top = top, .width = width, .height = height};
    // Passing true leaves the field at its default rather than writing true into it.
    if (!enabled) c.enabled = false;
    c.picture = PictureRef{file, R::Background};
    return c;
}

inline ControlDescription Image2(int left, int top, int width, int height, std::string_view file) {
    // Designated initialisers must follow the order in which ControlDescription declares its
    // members; a member left out keeps its default.
    return {.kind = K::Image, .name = "Image2", .left = left, .top = top, .width = width, .height = height,
            .picture = PictureRef{file, R::Rebus}};
}

inline ControlDescription Label2(int left) {
    return {.kind = K::Label, .name = "Label2", .left = left, .top = 504, .width = 105, .height = 25,
            .font = kCambria21, .parentFont = false, .caption = "Ваш ответ:"};
}

// Starts hidden. QuestionForm::showVerdict reveals it, speaks it and copies its spoken name to the
// description of BitBtn3.
inline ControlDescription Label3(int left, int top) {
    return {.kind = K::Label, .name = "Label3", .left = left, .top = top, .width = 173, .height = 37,
            .visible = false,
            .font = FontDescription{.name = "MS Sans Serif", .height = -33, .color = Color::clGreen, .style = fsBold},
            .parentFont = false, .caption = "Правильно!"};
}

// The wrong-answer twin of Label3, in red. Its width comes with the text, as a longer wrongText
// needs more room.
inline ControlDescription Label4(int left, int top, int width, std::string_view wrongText) {
    return {.kind = K::Label, .name = "Label4", .left = left, .top = top, .width = width, .height = 37,
            .visible = false,
            .font = FontDescription{.name = "MS Sans Serif", .height = -33, .color = Color::clRed, .style = fsBold},
            .parentFont = false, .caption = wrongText};
}

inline ControlDescription BitBtn1(int tabOrder) {
    return {.kind = K::BitBtn, .name = "BitBtn1", .left = 152, .top = 312, .width = 217, .height = 73,
            .font = kCambria27, .parentFont = false, .caption = "Подсказка ", .tabOrder = tabOrder,
            .glyph = PictureRef{"hint.bmp", R::HintGlyph}, .onClick = "BitBtn1Click"};
}

// Sits 15 pixels under BitBtn1, which ends at 312 + 73 = 385. It is read-only for the player;
// hints enter through QuestionForm::insertHint. With the default arguments its font differs from
// kCambria27 only in colour, clDefault instead of clWindowText.
inline ControlDescription Memo1(int tabOrder, int fontHeight = -27, Color fontColor = Color::clDefault) {
    return {.kind = K::Memo, .name = "Memo1", .left = 152, .top = 400, .width = 433, .height = 73,
            .font = FontDescription{.name = "Cambria", .height = fontHeight, .color = fontColor, .style = fsRegular},
            .parentFont = false, .readOnly = true, .tabOrder = tabOrder};
}

// Each change of the text runs the typing reaction. The field shares its top, 536, with BitBtn3,
// so the two stand in one row.
inline ControlDescription Edit1(int left, int width, int tabOrder) {
    return {.kind = K::Edit, .name = "Edit1", .left = left, .top = 536, .width = width, .height = 40,
            .font = FontDescription{.name = "Cambria", .height = -27, .color = Color::clHotLight, .style = fsRegular},
            .parentFont = false, .tabOrder = tabOrder, .onChange = "Edit1Change"};
}

inline ControlDescription BitBtn3(int left, int tabOrder) {
    return {.kind = K::BitBtn, .name = "BitBtn3", .left = left, .top = 536, .width = 185, .height = 41,
            .font = FontDescription{.name = "MS Sans Serif", .height = -21, .color = Color::clWindowText, .style = fsRegular},
            .parentFont = false, .caption = "Принять ", .tabOrder = tabOrder,
            .glyph = PictureRef{"accept.bmp", R::AcceptGlyph}, .onClick = "BitBtn3Click"};
}

// QuestionForm's constructor adds no BitBtn2Click by name; that handler can come from a transition
// row of the window. The top, 560, is above the lower edge of BitBtn3 at 536 + 41 = 577, so only
// the lefts passed in keep the two buttons apart.
inline ControlDescription BitBtn2(int left, int tabOrder) {
    return {.kind = K::BitBtn, .name = "BitBtn2", .left = left, .top = 560, .width = 105, .height = 73,
            .caption = "Далее", .tabOrder = tabOrder, .glyph = PictureRef{"next.bmp", R::NextGlyph},
            .onClick = "BitBtn2Click"};
}

// Must start hidden: showReminder returns at once if the memo is already showing, and would then
// neither speak the words nor attach them to Edit1. Without a color argument the field stays
// unset.
inline ControlDescription Memo2(int tabOrder, std::optional<Color> color = std::nullopt) {
    return {.kind = K::Memo, .name = "Memo2", .left = 72, .top = 680, .width = 625, .height = 65, .visible = false,
            .color = color,
            .font = FontDescription{.name = "Arial", .height = -16, .color = Color::clRed, .style = fsBoldItalic},
            .parentFont = false, .lines = kReminder, .readOnly = true, .tabOrder = tabOrder};
}

// Like BitBtn2Click, Button1Click is not among the handlers QuestionForm names itself.
inline ControlDescription Button1(int tabOrder) {
    return {.kind = K::Button, .name = "Button1", .left = 656, .top = 8, .width = 83, .height = 25,
            .font = kCloseFont, .parentFont = false, .caption = "Закрыть", .tabOrder = tabOrder,
            .onClick = "Button1Click"};
}

// Window properties common to the five.
inline ScreenDescription window(std::string_view name, std::string_view className, int left, int top,
                                int clientWidth, int clientHeight, Color color) {
    // The name doubles as the caption, so the two cannot differ.
    return {.name = name, .className = className, .left = left, .top = top, .clientWidth = clientWidth,
            .clientHeight = clientHeight, .borderStyle = BorderStyle::bsNone, .caption = name, .color = color,
            .font = FontDescription{.name = "MS Sans Serif", .height = -11, .color = Color::clWindowText,
                                    .style = fsRegular, .charset = Charset::DEFAULT_CHARSET},
            .pixelsPerInch = 96, .textHeight = 13};
}

}  // namespace rebus::screens::question
