// Question 3: a white window, and the one-pixel hotspot that opens the credits.
#include "quiz/QuestionSpec.h"
#include "screens/forms/Forms.h"
#include "screens/forms/QuestionTemplate.h"

namespace rebus::screens {

using namespace question;

// Image3 makes the hotspot clickable through its onClick, so the class needs a handler named
// Image3Click. Being an Image, it may have no tab order. The seven controls that do have one run
// from 0 to 6, starting here with Memo2.
const ScreenDescription& form3Description() {
    static const ScreenDescription d = [] {
        ScreenDescription s = window("Form3", "TForm3", 668, 190, 757, 778, Color::clWhite);
        s.controls = {
            Image1(-24, -56, 1409, 889, "form3-background.jpg"),
            Image2(64, 72, 657, 185, "form3-rebus.jpg"),
            Label2(312),
            {.kind = K::Image, .name = "Image3", .left = 32, .top = 680, .width = 1, .height = 1,
             .picture = PictureRef{"form3-hotspot.jpg", R::Hotspot}, .onClick = "Image3Click"},
            Label3(280, 600),
            Label4(88, 640, 595, quiz::kQuestions[2].wrongText),
            Memo2(/*tabOrder=*/0),
            BitBtn1(/*tabOrder=*/1),
            Memo1(/*tabOrder=*/2),
            Edit1(152, 193, /*tabOrder=*/3),
            BitBtn3(392, /*tabOrder=*/4),
            BitBtn2(592, /*tabOrder=*/5),
            Button1(/*tabOrder=*/6),
        };
        return s;
    }();
    return d;
}

// Nothing is added in the body: the window's identity and its question, entry 2 for question 3,
// all go through QuestionForm.
TForm3::TForm3() : QuestionForm(WindowId::Form3, "TForm3", quiz::kQuestions[2]) {}

}  // namespace rebus::screens
