// The five rebus pictures: pieces, marks and captions laid out left to
// right on white, as the reader solves them.

#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/RebusMarks.h"

namespace rebus::pictures {

namespace {

constexpr double kMarkHeight = 22;
constexpr double kCaptionPx = 30;

}  // namespace

// ,, малина ,, | зонт ,   ->  ли + зон (З=М) -> Лимон
void paintRebusForm1(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawMarks(cr, 2, 6, 22, kMarkHeight, false);
    drawRaspberries(cr, 44, 10, 122, 130);
    drawMarks(cr, 2, 170, 22, kMarkHeight, true);
    drawUmbrella(cr, 212, 14, 170, 124);
    drawMarks(cr, 1, 390, 12, kMarkHeight, true);
}

// , зима , | мука (КА = НИ) | торт (1 Е 4)  ->  им + муни + тет -> Иммунитет
void paintRebusForm2(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawMarks(cr, 1, 6, 12, kMarkHeight, false);
    drawWinterPainting(cr, 26, 30, 176, 150);
    drawMarks(cr, 1, 206, 12, kMarkHeight, true);
    drawCaption(cr, "КА = НИ", 330, 24, kCaptionPx);
    drawFlourSack(cr, 240, 50, 180, 140);
    drawCaption(cr, "1 Е 4", 530, 24, kCaptionPx);
    drawCake(cr, 448, 48, 166, 142);
}

// два (А = И) | ёж (2) | , тень , | ИЕ  ->  дви + ж + ен + ие -> Движение
void paintRebusForm3(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawCaption(cr, "А = И", 62, 22, kCaptionPx);
    drawNumeralTwo(cr, 14, 44, 96, 124);
    drawCaption(cr, "2", 198, 22, kCaptionPx);
    drawHedgehogOnTowel(cr, 128, 44, 142, 124);
    drawMarks(cr, 1, 282, 20, kMarkHeight, false);
    drawShadowOnGrass(cr, 302, 30, 176, 138);
    drawMarks(cr, 1, 482, 20, kMarkHeight, true);
    drawBlueLetters(cr, "ИЕ", 562, 100, 78);
}

// вилка ,,, | вата (ВА struck) | «—» ,, | Ы  ->  ви + та + мин + ы -> Витамины
void paintRebusForm4(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawFork(cr, 14, 22, 70, 146);
    drawMarks(cr, 3, 80, 14, kMarkHeight, true);
    drawStruckLetters(cr, "ВА", 248, 24, 34);
    drawChildWithCottonCandy(cr, 166, 48, 164, 124);
    drawDash(cr, 340, 64, 130, 70);
    drawMarks(cr, 2, 468, 30, kMarkHeight, true);
    drawBlueLetters(cr, "Ы", 576, 100, 84);
}

// , кот | дыня (НЯ struck) | хлеб (1)  ->  от + ды + х -> Отдых
void paintRebusForm5(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawMarks(cr, 1, 8, 14, kMarkHeight, false);
    drawCatOnCloth(cr, 30, 36, 210, 136);
    drawStruckLetters(cr, "НЯ", 352, 24, 34);
    drawCutMelon(cr, 268, 50, 170, 124);
    drawCaption(cr, "1", 550, 24, kCaptionPx);
    drawDarkBread(cr, 458, 50, 184, 124);
}

}  // namespace rebus::pictures
