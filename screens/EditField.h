#pragma once

#include <QLineEdit>

namespace rebus::screens {

// One line of input, as high as its font's line plus 8, with no inner margin.
class EditField : public QLineEdit {
public:
    explicit EditField(QWidget* parent);

    static int heightFor(const QFont& font);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hideInactiveSelection();
};

}  // namespace rebus::screens
