#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

namespace rebus::desktop {

// Where the quiz's windows stand and where their buttons are, in screen and
// client pixels, as the program lays them out.
struct Placement {
    std::string title;
    QPoint topLeft;   // outer top-left corner: of the frame where there is one
    QSize client;     // client area, below any menu bar
};

inline const Placement kForm1{"Form1", {647, 181}, {757, 768}};
constexpr int kForm1MenuBar = 20;  // at 96 dpi, above the client area
inline const Placement kForm2{"Form2", {647, 183}, {758, 784}};
inline const Placement kForm3{"Form3", {668, 190}, {757, 778}};
inline const Placement kForm4{"Form4", {669, 190}, {756, 773}};
inline const Placement kForm5{"Form5", {668, 193}, {757, 780}};
inline const Placement kForm7{"Form7", {746, 214}, {755, 540}};
inline const Placement kForm8{"Form8", {967, 206}, {358, 407}};
inline const Placement kForm10{"Form10", {731, 139}, {611, 838}};
// Form9 is laid out by its outer size, frame included.
inline const QPoint kForm9TopLeft{754, 217};
inline const QSize kForm9Outer{569, 591};

// Buttons, in client coordinates.
inline const QRect kNextButton{592, 560, 105, 73};       // "Далее" on Form1, Form3, Form4
inline const QRect kForm2NextButton{584, 560, 105, 73};  // "Далее" on Form2
inline const QRect kCloseButton{656, 8, 83, 25};         // "Закрыть" on Form2..Form5, Form7
inline const QRect kForm10CloseButton{528, 8, 83, 25};
inline const QRect kForm8BackButton{168, 328, 89, 41};   // "Вернуться "
inline const QRect kForm9CloseButton{464, 8, 75, 25};
inline const QPoint kHotspot{32, 680};                   // Form3.Image3, 1 x 1

// A menu bar is a text line tall: a window with one is this much taller.
constexpr int kMinMenuBarHeight = 12;
constexpr int kMaxMenuBarHeight = 40;

}  // namespace rebus::desktop
