/*
 * Gives nine painters empty bodies that leave the canvas untouched; Trophy.cpp also defines
 * paintTrophy, so one program cannot link both files.
 */
#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"
namespace rebus::pictures {
void paintArcsBackground(Canvas&) {}
void paintSnowBackground(Canvas&) {}
void paintTrainBackground(Canvas&) {}
void paintCitrusBackground(Canvas&) {}
void paintBeachBackground(Canvas&) {}
void paintGoldBackground(Canvas&) {}
void paintHotspot(Canvas&) {}
void paintTrophy(Canvas&) {}
void paintClosing(Canvas&) {}
}
