#pragma once

#include <QPlainTextEdit>

namespace rebus::screens {

// Word-wrapped lines in a sunken box without scroll bars. Read-only stops
// only the user: the program can still insert at the caret.
class MemoBox : public QPlainTextEdit {
public:
    MemoBox(bool readOnly, QWidget* parent);

    void setLines(const QStringList& lines);
    // Replaces the selection (or inserts at the caret); the caret ends after it.
    void insertAtCaret(const QString& text);

protected:
    // Qt's text box takes input-method text (compose and dead keys, ibus)
    // even when read-only; this one refuses it like typed text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // The box scrolls only to keep the caret in view and never zooms.
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace rebus::screens
