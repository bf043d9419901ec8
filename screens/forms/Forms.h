/*
 * Declares the window classes and, apart from them, the functions that return their descriptions.
 * The question classes differ only in what their constructors pass to QuestionForm, while the rest
 * derive from Form directly.
 */
#pragma once

#include "screens/Description.h"
#include "screens/Form.h"
#include "screens/forms/QuestionForm.h"

namespace rebus::screens {

// The nine windows: each class holds its handlers, each description its look.
class TForm1 : public QuestionForm { public: TForm1(); };
class TForm2 : public QuestionForm { public: TForm2(); };
class TForm3 : public QuestionForm { public: TForm3(); };
class TForm4 : public QuestionForm { public: TForm4(); };
class TForm5 : public QuestionForm { public: TForm5(); };

class TForm7 : public Form {
public:
    TForm7();
    // Registered by name in the constructor and named again as onCreate and onShow in the
    // description; rename all of these together.
    void FormCreate();
    void FormShow();

private:
    void composeCountLine();
};
class TForm8 : public Form { public: TForm8(); };
class TForm9 : public Form { public: TForm9(); };
class TForm10 : public Form { public: TForm10(); };

// Each description is made on its first call and then shared, hence the const references.
const ScreenDescription& form1Description();
const ScreenDescription& form2Description();
const ScreenDescription& form3Description();
const ScreenDescription& form4Description();
const ScreenDescription& form5Description();
const ScreenDescription& form7Description();
const ScreenDescription& form8Description();
const ScreenDescription& form9Description();
const ScreenDescription& form10Description();

}  // namespace rebus::screens
