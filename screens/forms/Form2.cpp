// Question 2: the controls stand a little to the left; "Правильно!" stands
// free below them, as on the other questions.
#include "quiz/QuestionSpec.h"
#include "screens/forms/Forms.h"
#include "screens/forms/QuestionTemplate.h"

namespace rebus::screens {

using namespace question;

const ScreenDescription& form2Description() {
    static const ScreenDescription d = [] {
        ScreenDescription s = window("Form2", "TForm2", 647, 183, 758, 784, Color::clBtnFace);
        s.controls = {
            Image1(-1288, -856, 2121, 1649, "form2-background.jpg"),
            Label2(296),
            Label4(88, 632, 614, quiz::kQuestions[1].wrongText),
            Label3(296, 600),
            Image2(56, 72, 657, 201, "form2-rebus.jpg"),
            BitBtn1(/*tabOrder=*/0),
            Memo1(/*tabOrder=*/1, -21, Color::clWindowText),
            Edit1(160, 185, /*tabOrder=*/2),
            BitBtn3(384, /*tabOrder=*/3),
            BitBtn2(584, /*tabOrder=*/4),
            Memo2(/*tabOrder=*/5, Color::clInactiveCaption),
            Button1(/*tabOrder=*/6),
        };
        return s;
    }();
    return d;
}

TForm2::TForm2() : QuestionForm(WindowId::Form2, "TForm2", quiz::kQuestions[1]) {}

}  // namespace rebus::screens
