#pragma once

#include "picture-maker/Canvas.h"

namespace rebus::pictures {

// One painter per picture; each fills a canvas already made at the
// picture's pixel size.

void paintArcsBackground(Canvas& canvas);      // Form1: green concentric arcs
void paintSnowBackground(Canvas& canvas);      // Form2: snow with a snowflake
void paintTrainBackground(Canvas& canvas);     // Form3: a blurred high-speed train
void paintCitrusBackground(Canvas& canvas);    // Form4: a heap of citrus fruit
void paintBeachBackground(Canvas& canvas);     // Form5: a tropical beach
void paintGoldBackground(Canvas& canvas);      // Form7: golden streaks of light

void paintRebusForm1(Canvas& canvas);  // Лимон
void paintRebusForm2(Canvas& canvas);  // Иммунитет
void paintRebusForm3(Canvas& canvas);  // Движение
void paintRebusForm4(Canvas& canvas);  // Витамины
void paintRebusForm5(Canvas& canvas);  // Отдых

void paintHotspot(Canvas& canvas);
void paintTrophy(Canvas& canvas);
void paintClosing(Canvas& canvas);

}  // namespace rebus::pictures
