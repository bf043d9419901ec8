#include "screens/Look.h"

#include <QApplication>

#include "screens/ClassicStyle.h"
#include "screens/Scaler.h"

namespace rebus::screens {

const FontSubstitute kFontSubstitutes[8] = {
    {"MS Sans Serif", "Carlito"},        // 13 px line, 6 px "0" at -11, as the layouts expect
    {"Cambria", "Liberation Serif"},     // Caladea, Cambria's metric twin, lacks Cyrillic; this line height lets two hint lines fit
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Century", "C059"},                 // a Century Schoolbook design
    {"Segoe UI", "PT Sans"},
    {"Microsoft YaHei", "PT Sans"},
    {"Engravers MT", "PT Serif"},        // an engraved serif; a fixed-pitch face would not fit "Закрыть" in its button
};

// The menu bar's face, 12 pixels high at 96 dpi; the table above gives its substitute.
const Font kMenuFont{.name = "Segoe UI", .height = -12};

QColor toQColor(Color color) {
    const Rgb c = resolve(color);
    return QColor(c.r, c.g, c.b);
}

QFont toQFont(const Font& font) {
    QString family = QString::fromUtf8(font.name.data(), qsizetype(font.name.size()));
    for (const FontSubstitute& s : kFontSubstitutes)
        if (s.named == font.name) family = QString::fromUtf8(s.served.data(), qsizetype(s.served.size()));
    QFont f(family);
    // Negative heights are the character (em) height; positive ones the cell.
    f.setPixelSize(font.height < 0 ? -font.height : font.height);
    f.setWeight(font.style.fsBold ? QFont::Bold : QFont::Normal);
    f.setItalic(font.style.fsItalic);
    f.setUnderline(font.style.fsUnderline);
    f.setFixedPitch(font.pitch == Pitch::fpFixed);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont menuFont(int screenDpi, int layoutPercent) {
    Font f = kMenuFont;
    f.height = mulDiv(f.height, screenDpi, 96);
    if (layoutPercent != 100) f.height = mulDiv(f.height, layoutPercent, 100);
    return toQFont(f);
}

QPalette palette() {
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, Color c) { p.setColor(role, toQColor(c)); };
    set(QPalette::Window, Color::clBtnFace);
    set(QPalette::WindowText, Color::clWindowText);
    set(QPalette::Base, Color::clWindow);
    set(QPalette::AlternateBase, Color::clBtnFace);
    set(QPalette::Text, Color::clWindowText);
    set(QPalette::Button, Color::clBtnFace);
    set(QPalette::ButtonText, Color::clBtnText);
    set(QPalette::Light, Color::clBtnHighlight);
    set(QPalette::Midlight, Color::clBtnFace);
    set(QPalette::Mid, Color::clBtnShadow);
    set(QPalette::Dark, Color::clBtnShadow);
    set(QPalette::Shadow, Color::clWindowFrame);
    set(QPalette::Highlight, Color::clHotLight);
    set(QPalette::HighlightedText, Color::clWhite);
    set(QPalette::Link, Color::clHotLight);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, toQColor(Color::clGrayText));
    p.setColor(QPalette::Disabled, QPalette::Base, toQColor(Color::clWindow));
    return p;
}

void applyLook(QApplication& app) {
    // The classic 3-D look: raised buttons and sunken fields two pixels wide.
    app.setStyle(new ClassicStyle);
    app.setPalette(palette());
    app.setFont(toQFont(Font{}));
}

}  // namespace rebus::screens
