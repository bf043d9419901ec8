#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "Layout.h"
#include "screens/Font.h"

namespace rebus::desktop {

// One question window as the quiz lays it out, in client pixels.
struct QuestionWindow {
    Placement placement;
    QRgb colour;  // window colour, which fills its labels
    const char* background;
    QRect image1;
    const char* rebus;
    QRect image2;
    int label2Left;
    QPoint label3, label4;
    QString wrongText;  // caption of Label4
    int editLeft, editWidth;
    int acceptLeft;
    std::optional<QRect> next;  // "Далее"
    bool hasClose;              // "Закрыть" at the top right
    QRgb reminderColour;        // Memo2

    const std::string& title() const { return placement.title; }
    QRect edit() const;
    QRect accept() const { return {acceptLeft, 536, 185, 41}; }
    QRect label2() const;
    QRect label3Box() const;
    QRect label4Box() const;
    // Every windowed control that may be on the screen, with a hidden Memo2.
    std::vector<QRect> windowedControls() const;
};

inline const QRect kHintButton{152, 312, 217, 73};
inline const QRect kHintBox{152, 400, 433, 73};  // Memo1
inline const QRect kReminder{72, 680, 625, 65};  // Memo2

inline const screens::Font kLabel2Font{.name = "Cambria", .height = -21};
inline const screens::Font kVerdictFont{.name = "MS Sans Serif", .height = -33, .style = screens::fsBold};
inline const screens::Font kForm1Label1Font{.name = "MS Sans Serif", .height = -32};
inline const screens::Font kEditFont{.name = "Cambria", .height = -27};
// The results window's count line: its corner, its face, its words before
// the count.
inline const QPoint kForm7Label1At{264, 248};
inline const screens::Font kForm7Label1Font{.name = "Century", .height = -33, .style = screens::fsBold};
inline const QString kForm7CountWords = QStringLiteral("У вас правильных ответов ");
inline const QString kRightText = QStringLiteral("Правильно!");
inline const QString kForm1Label1Text = QStringLiteral(" Разгадайте ребус: З=М");

const std::vector<QuestionWindow>& questionWindows();

// Palette colours as the quiz draws them.
inline const QRgb kBtnFace = qRgb(240, 240, 240);
inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kCream = qRgb(255, 251, 240);
inline const QRgb kMoneyGreen = qRgb(192, 220, 192);
inline const QRgb kInactiveCaption = qRgb(191, 205, 219);
inline const QRgb kGreen = qRgb(0, 128, 0);
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kGrayText = qRgb(109, 109, 109);
inline const QRgb kHotLight = qRgb(0, 102, 204);

}  // namespace rebus::desktop
