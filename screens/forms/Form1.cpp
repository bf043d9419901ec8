// Question 1, the main window: the only one with a menu bar and without "Закрыть".
#include "quiz/QuestionSpec.h"
#include "screens/forms/Forms.h"
#include "screens/forms/QuestionTemplate.h"

namespace rebus::screens {

using namespace question;

const ScreenDescription& form1Description() {
    // The lambda runs once, on the first call, and later calls return the same object. It allows a
    // shared base from window() to be filled in step by step while the result stays const.
    static const ScreenDescription d = [] {
        ScreenDescription s = window("Form1", "TForm1", 647, 181, 757, 768, Color::clBtnFace);
        // Must equal the name of the MainMenu among the controls below; findDescriptionFault
        // reports a menu name that matches none.
        s.menu = "MainMenu1";
        s.windowState = WindowState::wsMinimized;
        s.controls = {
            Image1(-8, 0, 769, 857, "form1-background.jpg", /*enabled=*/false),
            {.kind = K::Label, .name = "Label1", .left = 200, .top = 88, .width = 347, .height = 37,
             .color = Color::clCream, .parentColor = false,
             .font = FontDescription{.name = "MS Sans Serif", .height = -32, .color = Color::clGreen, .style = fsRegular},
             .parentFont = false, .caption = " Разгадайте ребус: З=М"},
            Label2(312),
            Label3(280, 600),
            Label4(96, 640, 544, quiz::kQuestions[0].wrongText),
            Image2(152, 136, 545, 161, "form1-rebus.jpg"),
            BitBtn1(/*tabOrder=*/0),
            Memo1(/*tabOrder=*/1),
            BitBtn2(592, /*tabOrder=*/2),
            BitBtn3(392, /*tabOrder=*/3),
            Edit1(152, 193, /*tabOrder=*/4),
            Memo2(/*tabOrder=*/5, Color::clMoneyGreen),
            {.kind = K::MainMenu, .name = "MainMenu1",
             .children = {
                 {.kind = K::MenuItem, .name = "N1", .caption = "О программе",
                  .children = {{.kind = K::MenuItem, .name = "N2", .caption = "Руководство", .onClick = "N2Click"}}},
                 {.kind = K::MenuItem, .name = "N3", .caption = "Выход", .onClick = "N3Click"},
             }},
        };
        return s;
    }();
    // A reference to the static, valid until the program ends.
    return d;
}

// The questions count from 0, so question 1 is entry 0. Label4 above takes its wrongText from the
// same entry; the two indexes must change together.
TForm1::TForm1() : QuestionForm(WindowId::Form1, "TForm1", quiz::kQuestions[0]) {}

}  // namespace rebus::screens
