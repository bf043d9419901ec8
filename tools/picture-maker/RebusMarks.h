#pragma once

#include <cairo.h>

#include <string>

namespace rebus::pictures {

// The signs a rebus reader knows: comma-shaped marks that drop letters,
// captions, letters struck out with a red cross, printed blue letters.

inline constexpr unsigned kInk = 0x1c1c24;
inline constexpr unsigned kLetterBlue = 0x1f4fd0;
inline constexpr unsigned kCrossRed = 0xe0201c;

// `count` comma marks side by side, the first with its head's top-left at
// x, y; marks after a picture are turned the other way. Returns the width.
double drawMarks(cairo_t* cr, int count, double x, double y, double height, bool after,
                 unsigned colour = kInk);

// Dark caption text ("А = И", "2") centred on cx, cy.
void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double px);

// Letters struck out by a red diagonal cross, centred on cx, cy.
void drawStruckLetters(cairo_t* cr, const std::string& text, double cx, double cy, double px);

// Blue printed capitals that stand for themselves.
void drawBlueLetters(cairo_t* cr, const std::string& text, double cx, double cy, double px);

}  // namespace rebus::pictures
