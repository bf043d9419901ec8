#include "screens/EditField.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace rebus::screens {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit keeps 2 pixels between frame and text of its own; take them back.
    setTextMargins(-2, 0, 0, 0);
}

int EditField::heightFor(const QFont& font) { return QFontMetrics(font).height() + 8; }

void EditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Any focus but a mouse press selects the whole text.
    if (event->reason() != Qt::MouseFocusReason) selectAll();
}

}  // namespace rebus::screens
