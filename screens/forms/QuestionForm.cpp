#include "screens/forms/QuestionForm.h"

#include "quiz/Reactions.h"
#include "screens/EditField.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"
#include "screens/forms/Navigation.h"

namespace rebus::screens {

QuestionForm::QuestionForm(WindowId id, std::string className, const quiz::QuestionSpec& question)
    : Form(std::string(nameOf(id)), std::move(className)), question_(question) {
    addHandler("BitBtn1Click", [this] { BitBtn1Click(); });
    addHandler("BitBtn3Click", [this] { BitBtn3Click(); });
    addHandler("Edit1Change", [this] { Edit1Change(); });
    usesControl("Edit1", ControlKind::Edit);
    usesControl("Label3", ControlKind::Label);
    usesControl("Label4", ControlKind::Label);
    usesControl("Memo1", ControlKind::Memo);
    usesControl("Memo2", ControlKind::Memo);
    addNavigationHandlers(*this, id);
}

void QuestionForm::BitBtn1Click() { quiz::hintReaction(question_, *this); }
void QuestionForm::BitBtn3Click() { quiz::acceptReaction(question_, *this); }
void QuestionForm::Edit1Change() { quiz::typingReaction(*this); }

std::u32string QuestionForm::answerText() const {
    const QList<uint> ucs4 = edit("Edit1")->text().toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

void QuestionForm::lockAnswer() {
    EditField* field = edit("Edit1");
    // A locked field leaves its window with no focused control.
    if (field->hasFocus()) field->clearFocus();
    field->setEnabled(false);
}

void QuestionForm::showRightVerdict() { label("Label3")->setVisible(true); }
void QuestionForm::showWrongVerdict() { label("Label4")->setVisible(true); }
void QuestionForm::showReminder() { memo("Memo2")->setVisible(true); }

void QuestionForm::insertHint(std::string_view utf8) {
    memo("Memo1")->insertAtCaret(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

}  // namespace rebus::screens
