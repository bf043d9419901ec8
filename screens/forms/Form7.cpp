// The results window: the count of correct answers over a golden photograph,
// shown after the last question. Its line is composed while it is created and
// again each time it is shown, so that it gives the count of the run.
#include "quiz/CountLine.h"
#include "screens/Label.h"
#include "screens/forms/AuxiliaryTemplate.h"
#include "screens/forms/Forms.h"
#include "screens/forms/Navigation.h"

namespace rebus::screens {

using namespace auxiliary;

const ScreenDescription& form7Description() {
    static const ScreenDescription d{
        .name = "Form7", .className = "TForm7", .left = 746, .top = 214, .clientWidth = 755, .clientHeight = 540,
        .borderStyle = BorderStyle::bsNone, .caption = "Form7", .color = Color::clBtnFace, .font = kWindowFont,
        .onCreate = "FormCreate", .onShow = "FormShow", .pixelsPerInch = 96, .textHeight = 13,
        .controls = {
            {.kind = K::Image, .name = "Image1", .left = -104, .top = -512, .width = 1281, .height = 1193,
             .picture = PictureRef{"form7-background.jpg", R::Background}},
            {.kind = K::Label, .name = "Label1", .left = 264, .top = 248, .width = 109, .height = 39,
             .font = FontDescription{.name = "Century", .height = -33, .color = Color::clWindowText, .style = fsBold},
             .parentFont = false, .caption = "Label1"},
            {.kind = K::Image, .name = "Image2", .left = 16, .top = 192, .width = 225, .height = 241,
             .picture = PictureRef{"form7-trophy.jpg", R::Trophy}},
            {.kind = K::Label, .name = "Label2", .left = 240, .top = 112, .width = 236, .height = 54,
             .font = FontDescription{.name = "Segoe UI", .height = -40, .color = Color::clOlive,
                                     .style = fsBoldUnderline},
             .parentFont = false, .caption = "Результаты:"},
            closeButton(656),
        },
    };
    return d;
}

TForm7::TForm7() : Form("Form7", "TForm7") {
    addHandler("FormCreate", [this] { FormCreate(); });
    addHandler("FormShow", [this] { FormShow(); });
    usesControl("Label1", ControlKind::Label);
    addNavigationHandlers(*this, WindowId::Form7);
}

void TForm7::FormCreate() { composeCountLine(); }
void TForm7::FormShow() { composeCountLine(); }
void TForm7::composeCountLine() { label("Label1")->setCaption(QString::fromStdString(quiz::CountLine())); }

}  // namespace rebus::screens
