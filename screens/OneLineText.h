#pragma once

#include <QValidator>

namespace rebus::screens {

// Keeps a one-line field to what it can show: line breaks, tabs and other
// control characters are dropped from whatever comes in (typing, pasting,
// dropping, an input method), and the caret stays after the same character.
// Every other character stays as entered: answers are compared exactly.
class OneLineText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    static bool dropped(QChar c);
};

}  // namespace rebus::screens
