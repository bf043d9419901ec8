#pragma once

#include <QLineEdit>

namespace rebus::screens {

class DrawnControl;

// One line of input, as high as its font's line plus 8, with no inner margin.
class EditField : public QLineEdit {
public:
    explicit EditField(QWidget* parent);

    static int heightFor(const QFont& font);

    // The label that names the field on the screen, for screen readers.
    void setLabel(const DrawnControl* label) { label_ = label; }
    const DrawnControl* label() const { return label_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hideInactiveSelection();

    const DrawnControl* label_ = nullptr;
};

}  // namespace rebus::screens
