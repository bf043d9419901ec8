// The closing window that thanks the user; its "Закрыть" ends the run.
#include "screens/forms/AuxiliaryTemplate.h"
#include "screens/forms/Forms.h"
#include "screens/forms/Navigation.h"

namespace rebus::screens {

using namespace auxiliary;

// The button starts at 528 and is 83 wide, so it ends at 611, exactly the client width; a change
// to either number moves it off the right edge.
const ScreenDescription& form10Description() {
    static const ScreenDescription d{
        .name = "Form10", .className = "TForm10", .left = 731, .top = 139, .clientWidth = 611, .clientHeight = 838,
        .borderStyle = BorderStyle::bsNone, .caption = "Form10", .color = Color::clBtnFace, .font = kWindowFont,
        .pixelsPerInch = 96, .textHeight = 13,
        .controls = {
            {.kind = K::Image, .name = "Image1", .left = -16, .top = -16, .width = 625, .height = 857,
             .picture = PictureRef{"form10-closing.jpg", R::Closing}},
            closeButton(528),
        },
    };
    return d;
}

// The class has no handlers of its own; the WindowId tells addNavigationHandlers which window it
// is serving.
TForm10::TForm10() : Form("Form10", "TForm10") { addNavigationHandlers(*this, WindowId::Form10); }

}  // namespace rebus::screens
