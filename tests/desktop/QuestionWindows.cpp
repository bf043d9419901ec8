/*
 * Holds the layout of the five question windows and works out the rectangles that depend on it.
 * Fixed positions come from the table, while label and field sizes are measured from their fonts
 * and texts, so the expected boxes follow the text as it is drawn.
 */
#include "QuestionWindows.h"

#include "Drawn.h"

namespace rebus::desktop {

QRect QuestionWindow::edit() const { return {editLeft, 536, editWidth, lineHeight(kEditFont) + 8}; }

QRect QuestionWindow::label2() const {
    return {QPoint(label2Left, 504), textSize(kLabel2Font, QStringLiteral("Ваш ответ:"))};
}

QRect QuestionWindow::label3Box() const { return {label3, textSize(kVerdictFont, kRightText)}; }

// The width follows this window's own wrongText, so the caption in the table must match the quiz's
// letter for letter, capitals included.
QRect QuestionWindow::label4Box() const { return {label4, textSize(kVerdictFont, wrongText)}; }

// Tests pass this as a skip list. Form1 yields five rectangles, having no close button, and Form5
// five, having no next button; the others yield six.
std::vector<QRect> QuestionWindow::windowedControls() const {
    std::vector<QRect> out{kHintButton, kHintBox, edit(), accept()};
    if (next) out.push_back(*next);
    if (hasClose) out.push_back(kCloseButton);
    return out;
}

const std::vector<QuestionWindow>& questionWindows() {
    // Rows stand in question order, which PlayTest relies on when it pairs them with answers by
    // index. Values are positional and must follow the struct's field order: in the first row 312
    // is label2Left, while 152, 193 and 392 are editLeft, editWidth and acceptLeft.
    static const std::vector<QuestionWindow> windows{
        {kForm1, kBtnFace, "form1-background.jpg", {-8, 0, 769, 857}, "form1-rebus.jpg", {152, 136, 545, 161}, 312,
         {280, 600}, {96, 640}, QStringLiteral("Неверно! Правильный ответ- Лимон"), 152, 193, 392, kNextButton, false,
         kMoneyGreen},
        {kForm2, kBtnFace, "form2-background.jpg", {-1288, -856, 2121, 1649}, "form2-rebus.jpg", {56, 72, 657, 201},
         296, {296, 600}, {88, 632}, QStringLiteral("Неверно! Правильный ответ- Иммунитет"), 160, 185, 384,
         kForm2NextButton, true, kInactiveCaption},
        {kForm3, kWhite, "form3-background.jpg", {-24, -56, 1409, 889}, "form3-rebus.jpg", {64, 72, 657, 185}, 312,
         {280, 600}, {88, 640}, QStringLiteral("Неверно! Правильный ответ- Движение"), 152, 193, 392, kNextButton,
         true, kWhite},
        {kForm4, kBtnFace, "form4-background.jpg", {-360, 0, 1137, 1041}, "form4-rebus.jpg", {56, 72, 641, 185}, 312,
         {280, 600}, {88, 640}, QStringLiteral("Неверно! правильный ответ- Витамины"), 152, 193, 392, kNextButton,
         true, kWhite},
        {kForm5, kBtnFace, "form5-background.jpg", {-224, -160, 1057, 953}, "form5-rebus.jpg", {56, 72, 665, 193},
         312, {264, 600}, {112, 640}, QStringLiteral("Неверно! правильный ответ- Отдых"), 152, 193, 392, std::nullopt,
         true, kWhite},
    };
    return windows;
}

}  // namespace rebus::desktop
