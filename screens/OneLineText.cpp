#include "screens/OneLineText.h"

#include <algorithm>

namespace rebus::screens {

bool OneLineText::dropped(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:         // C0 and C1 controls: tab, line feed, carriage return ...
    case QChar::Separator_Line:        // U+2028
    case QChar::Separator_Paragraph:   // U+2029
        return true;
    default:
        return false;
    }
}

QValidator::State OneLineText::validate(QString& input, int& pos) const {
    // Only when something goes: the line edit then sets the cleaned text
    // anew, which also clears its undo history.
    if (std::none_of(input.cbegin(), input.cend(), dropped)) return Acceptable;
    QString kept;
    kept.reserve(input.size());
    int caret = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (dropped(input[i])) continue;
        if (i < pos) ++caret;
        kept.append(input[i]);
    }
    input = kept;
    pos = caret;
    return Acceptable;
}

}  // namespace rebus::screens
