#include "screens/forms/QuestionForm.h"

#include "quiz/Reactions.h"
#include "screens/ClientArea.h"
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

// What the player brings about is spoken at once, wherever the focus stands;
// the accept button keeps the verdict it gave as its description, read
// whenever the player asks where the focus is. (A description changing is
// no way to speak it: the toolkit's event for the change carries no words a
// screen reader can read.)
void QuestionForm::showRightVerdict() { showVerdict(label("Label3")); }
void QuestionForm::showWrongVerdict() { showVerdict(label("Label4")); }

void QuestionForm::showVerdict(Label* verdict) {
    verdict->setVisible(true);
    announce(verdict->spokenName());
    windowed("BitBtn3")->setAccessibleDescription(verdict->spokenName());
}

// The reminder is spoken as it appears, but the echo of the next letter
// typed may cut that short: the answer field keeps it as its description,
// read whole each time the field takes the focus.
void QuestionForm::showReminder() {
    MemoBox* reminder = memo("Memo2");
    if (!reminder->isHidden()) return;
    reminder->setVisible(true);
    const QString words = reminder->toPlainText().simplified();
    announce(words);
    windowed("Edit1")->setAccessibleDescription(words);
}

void QuestionForm::insertHint(std::string_view utf8) {
    const QString hint = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    memo("Memo1")->insertAtCaret(hint);
    announce(hint);
}

void QuestionForm::announce(const QString& words) {
    if (!announcer_) announcer_ = std::make_unique<Announcer>(clientArea());
    announcer_->say(words);
}

}  // namespace rebus::screens
