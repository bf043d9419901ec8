#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <string_view>

#include "screens/Color.h"
#include "screens/Font.h"

class QApplication;

namespace rebus::screens {

// The faces the descriptions name are not free; each is served by a free face
// with Cyrillic letters. "MS Sans Serif" at -11 must measure 13 for "0".
struct FontSubstitute {
    std::string_view named;
    std::string_view served;
};
extern const FontSubstitute kFontSubstitutes[8];

QColor toQColor(Color color);
QFont toQFont(const Font& font);
// The system's menu font, the same for every menu bar and drop-down whatever
// the window's own font. Its size is in points, as the desktop's is: at
// another resolution than 96 pixels per inch it has as many more pixels. A
// layout shrunk to fit a small screen shrinks it too.
extern const Font kMenuFont;
QFont menuFont(int screenDpi = 96, int layoutPercent = 100);
// The one palette of every window and control.
QPalette palette();

// Style, palette and font substitutes for the whole program.
void applyLook(QApplication& app);

}  // namespace rebus::screens
