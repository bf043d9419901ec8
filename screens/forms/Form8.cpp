// The credits window, reached through the hotspot of question 3.
#include "screens/forms/AuxiliaryTemplate.h"
#include "screens/forms/Forms.h"
#include "screens/forms/Navigation.h"

namespace rebus::screens {

using namespace auxiliary;

// The text lines are views of string literals, which last as long as the program, so the static
// description can hold them without copies. Text built at run time would need an owner that lives
// as long.
const ScreenDescription& form8Description() {
    static const ScreenDescription d{
        .name = "Form8", .className = "TForm8", .left = 967, .top = 206, .clientWidth = 358, .clientHeight = 407,
        .borderStyle = BorderStyle::bsSingle, .caption = "Form8", .color = Color::clBtnFace, .font = kWindowFont,
        .pixelsPerInch = 96, .textHeight = 13,
        .controls = {
            {.kind = K::Memo, .name = "Memo1", .left = 32, .top = 56, .width = 297, .height = 241,
             .lines = std::vector<std::string_view>{
                 "Сделано специально для Ливарден",
                 "",
                 "Программист Кавелдо",
             },
             .tabOrder = 0},
            {.kind = K::BitBtn, .name = "BitBtn1", .left = 168, .top = 328, .width = 89, .height = 41,
             .caption = "Вернуться ", .tabOrder = 1, .onClick = "BitBtn1Click"},
        },
    };
    return d;
}

// The name and class name repeat those in the description. The "BitBtn1Click" named there must be
// among the handlers this object has, or findDescriptionFault refuses the window.
TForm8::TForm8() : Form("Form8", "TForm8") { addNavigationHandlers(*this, WindowId::Form8); }

}  // namespace rebus::screens
