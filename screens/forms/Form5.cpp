// Question 5, the last: no "Далее"; its "Закрыть" leads to the closing window.
#include "quiz/QuestionSpec.h"
#include "screens/forms/Forms.h"
#include "screens/forms/QuestionTemplate.h"

namespace rebus::screens {

using namespace question;

const ScreenDescription& form5Description() {
    static const ScreenDescription d = [] {
        ScreenDescription s = window("Form5", "TForm5", 668, 193, 757, 780, Color::clBtnFace);
        s.controls = {
            Image1(-224, -160, 1057, 953, "form5-background.jpg"),
            Label2(312),
            Label4(112, 640, 535, quiz::kQuestions[4].wrongText),
            Label3(264, 600),
            Image2(56, 72, 665, 193, "form5-rebus.jpg"),
            BitBtn1(/*tabOrder=*/0),
            Memo1(/*tabOrder=*/1),
            Edit1(152, 193, /*tabOrder=*/2),
            BitBtn3(392, /*tabOrder=*/3),
            Memo2(/*tabOrder=*/4),
            Button1(/*tabOrder=*/5),
        };
        return s;
    }();
    return d;
}

TForm5::TForm5() : QuestionForm(WindowId::Form5, "TForm5", quiz::kQuestions[4]) {}

}  // namespace rebus::screens
