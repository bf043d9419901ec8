// The rules window, opened from the main window's menu. It alone can be
// resized, and scrolls when made smaller than its controls.
#include "screens/forms/AuxiliaryTemplate.h"
#include "screens/forms/Forms.h"
#include "screens/forms/Navigation.h"

namespace rebus::screens {

using namespace auxiliary;

// Gives an outer size, where the other three windows built on the auxiliary template give a client
// size; findDescriptionFault refuses a description that mixes the two. It also sets no
// borderStyle, which those three do, and so keeps the default of ScreenDescription. The controls
// reach 542 across (Label2: 104 + 438) and 532 down (504 + 28), the extent to keep in mind when
// moving one or changing the window's size.
const ScreenDescription& form9Description() {
    static const ScreenDescription d{
        .name = "Form9", .className = "TForm9", .left = 754, .top = 217, .width = 569, .height = 591,
        .caption = "Form9", .color = Color::clBtnFace, .font = kWindowFont,
        .pixelsPerInch = 96, .textHeight = 13,
        .controls = {
            {.kind = K::Label, .name = "Label1", .left = 176, .top = 16, .width = 123, .height = 37,
             .font = FontDescription{.name = "MS Sans Serif", .height = -32, .color = Color::clWindowText,
                                     .style = fsRegular},
             .parentFont = false, .caption = "Правила"},
            {.kind = K::Label, .name = "Label2", .left = 104, .top = 504, .width = 438, .height = 28,
             .font = FontDescription{.name = "Microsoft YaHei", .height = -21, .color = Color::clCaptionText,
                                     .style = fsRegular},
             .parentFont = false, .caption = "Ливарден"},
            {.kind = K::Memo, .name = "Memo1", .left = 40, .top = 64, .width = 473, .height = 409,
             .font = FontDescription{.name = "Times New Roman", .height = -27, .color = Color::clWindowText,
                                     .style = fsRegular},
             .parentFont = false,
             .lines = std::vector<std::string_view>{
                 "1. Вам потребуется разгадать ",
                 "зашифрованное слово.",
                 "2. Вы можете воспользоваться ",
                 "подсказкой, для этого просто нажмите ",
                 "на кнопку ПОДСКАЗКА ",
                 "3.Обязательно отгаданное слово ",
                 "необходимо написать в специальное ",
                 "поле на русской раскладке, с большой ",
                 "буквы и без пробелов, и нажать на ",
                 "кнопку ПРИНЯТЬ.",
                 "3. Для продолжения нажать ",
                 "ПРИНЯТЬ и ДАЛЕЕ.                             ",  // 29 trailing spaces
                 "    ",                                           // 4 spaces
                 "                                      ",         // 38 spaces
                 "Желаем удачи!",
             },
             .tabOrder = 0},
            {.kind = K::BitBtn, .name = "BitBtn1", .left = 464, .top = 8, .width = 75, .height = 25,
             .caption = "Закрыть", .tabOrder = 1, .onClick = "BitBtn1Click"},
        },
    };
    // The same object on each call, so a caller may hold the reference for the whole run.
    return d;
}

// Registers no handler directly and declares no used control: the memo's text is fixed by the
// description, and the clicks are left to addNavigationHandlers.
TForm9::TForm9() : Form("Form9", "TForm9") { addNavigationHandlers(*this, WindowId::Form9); }

}  // namespace rebus::screens
