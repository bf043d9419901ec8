#pragma once

#include <cairo.h>

namespace rebus::pictures {

// The rebus pieces, each drawn to fit the box x, y, w, h on white.

void drawRaspberries(cairo_t* cr, double x, double y, double w, double h);
void drawUmbrella(cairo_t* cr, double x, double y, double w, double h);

void drawWinterPainting(cairo_t* cr, double x, double y, double w, double h);
void drawFlourSack(cairo_t* cr, double x, double y, double w, double h);
void drawCake(cairo_t* cr, double x, double y, double w, double h);

void drawNumeralTwo(cairo_t* cr, double x, double y, double w, double h);
void drawHedgehogOnTowel(cairo_t* cr, double x, double y, double w, double h);
void drawShadowOnGrass(cairo_t* cr, double x, double y, double w, double h);

void drawFork(cairo_t* cr, double x, double y, double w, double h);
void drawChildWithCottonCandy(cairo_t* cr, double x, double y, double w, double h);
void drawDash(cairo_t* cr, double x, double y, double w, double h);

void drawCatOnCloth(cairo_t* cr, double x, double y, double w, double h);
void drawCutMelon(cairo_t* cr, double x, double y, double w, double h);
void drawDarkBread(cairo_t* cr, double x, double y, double w, double h);

// Shared drawing helpers.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A pointed leaf from base to tip with a curved outline and a midrib.
void drawLeaf(cairo_t* cr, double bx, double by, double tx, double ty, double width,
              unsigned light, unsigned dark);

}  // namespace rebus::pictures
