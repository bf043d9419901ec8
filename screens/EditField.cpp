#include "screens/EditField.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <limits>

#include "screens/OneLineText.h"

namespace rebus::screens {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit keeps 2 pixels between frame and text of its own; take them back.
    setTextMargins(-2, 0, 0, 0);
    // No length limit: Qt's own default would cut the text at 32,767.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineText(this));
    hideInactiveSelection();
}

int EditField::heightFor(const QFont& font) { return QFontMetrics(font).height() + 8; }

void EditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Any focus but a mouse press selects the whole text.
    if (event->reason() != Qt::MouseFocusReason) selectAll();
}

void EditField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) hideInactiveSelection();
}

void EditField::hideInactiveSelection() {
    // The field keeps its selection when its window loses activation, but
    // shows it only while it has the focus: in an inactive window the
    // selection is drawn in the colours of plain text.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    if (p != palette()) setPalette(p);
}

}  // namespace rebus::screens
