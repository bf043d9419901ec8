#include "screens/MemoBox.h"

#include <QInputMethodEvent>
#include <QTextCursor>
#include <QWheelEvent>

namespace rebus::screens {

MemoBox::MemoBox(bool readOnly, QWidget* parent) : QPlainTextEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    setReadOnly(readOnly);
    if (readOnly) {
        // The caret can still be placed and text selected and copied.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // What the program inserts cannot be undone by the user.
        setUndoRedoEnabled(false);
    }
}

void MemoBox::setLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + u'\n';
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

void MemoBox::insertAtCaret(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

QVariant MemoBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && isReadOnly()) return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoBox::wheelEvent(QWheelEvent* event) {
    // Taken here, so that it does not scroll the window behind the box either.
    event->accept();
}

}  // namespace rebus::screens
