// Question 4.
#include "quiz/QuestionSpec.h"
#include "screens/forms/Forms.h"
#include "screens/forms/QuestionTemplate.h"

namespace rebus::screens {

using namespace question;

// Built once on the first call. The same entry, 3, supplies the wrongText here and the question in
// the constructor below, so that the message belongs to the question asked.
const ScreenDescription& form4Description() {
    static const ScreenDescription d = [] {
        ScreenDescription s = window("Form4", "TForm4", 669, 190, 756, 773, Color::clBtnFace);
        s.controls = {
            Image1(-360, 0, 1137, 1041, "form4-background.jpg"),
            Label2(312),
            Label3(280, 600),
            Label4(88, 640, 589, quiz::kQuestions[3].wrongText),
            Image2(56, 72, 641, 185, "form4-rebus.jpg"),
            BitBtn1(/*tabOrder=*/0),
            Memo1(/*tabOrder=*/1),
            Edit1(152, 193, /*tabOrder=*/2),
            BitBtn3(392, /*tabOrder=*/3),
            BitBtn2(592, /*tabOrder=*/4),
            Memo2(/*tabOrder=*/5),
            Button1(/*tabOrder=*/6),
        };
        return s;
    }();
    return d;
}

// The class name repeats the one given to window() above; keep both alike.
TForm4::TForm4() : QuestionForm(WindowId::Form4, "TForm4", quiz::kQuestions[3]) {}

}  // namespace rebus::screens
