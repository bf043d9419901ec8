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
};

}  // namespace rebus::screens
