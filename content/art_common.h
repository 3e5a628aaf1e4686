// Shared drawing helpers of the pack's pictures: palettes, shaded shapes, glows for additively
// drawn sheets, a small pixel font and cell sheets.
#pragma once
#include <cstdint>
#include <string>
#include "app/picture_catalogue.h"
#include "content/canvas.h"
#include "content/content.h"

namespace art {

// Three shades of one colour: light, middle, dark.
struct Pal {
  uint32_t lt, md, dk;
};

constexpr uint32_t kInk = 0x1A1028;  // outline of sprites

uint32_t mix(uint32_t a, uint32_t b, int t);  // t 0..256: a -> b
uint32_t scale(uint32_t c, int pct);          // brightness in percent
Pal palOf(uint32_t md);                        // light and dark shades around a middle colour

// Writes data/NAME of the pack; .bmp sheets are drawn on black, so a stray key colour there is
// nudged off pure green. Returns 0 on success.
int save(const PackPaths& p, const Canvas& c, const std::string& name);

// Shapes lit from the upper left: the three shades by where the pixel lies in the shape.
void shadedEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Pal& pal);
void shadedPoly(Canvas& c, const double* xs, const double* ys, int n, const Pal& pal);
// A line with round ends, radius r (r < 0.75 gives a one-pixel line).
void thickLine(Canvas& c, double x0, double y0, double x1, double y1, double r, uint32_t col);
// A filled star polygon with `points` tips.
void star(Canvas& c, double cx, double cy, double rOut, double rIn, int points, double rot, uint32_t col);
void shadedStar(Canvas& c, double cx, double cy, double rOut, double rIn, int points, double rot,
                const Pal& pal);

// Additive glows (for sheets drawn with additive blending on a black background).
// Radial falloff, full colour at the centre scaled by strength (0..256).
void glowDisc(Canvas& c, double cx, double cy, double r, uint32_t col, int strength = 256);
// A soft ring of radius r and half-width hw.
void glowRing(Canvas& c, double cx, double cy, double r, double hw, uint32_t col, int strength = 256);
// A soft line of half-width hw.
void glowLine(Canvas& c, double x0, double y0, double x1, double y1, double hw, uint32_t col,
              int strength = 256);

// 5x7 pixel font: upper-case letters, digits and a few signs ('v' is a small v).
bool glyphBit(char ch, int col, int row);
// prop: proportional spacing (narrow glyphs and spaces take less room).
int textWidth(const char* s, int sx, int gap, bool prop = false);
// Plain glyphs, each font pixel an sx by sy block.
void text(Canvas& c, int x, int y, const char* s, uint32_t col, int sx = 1, int sy = 1, int gap = 1,
          bool prop = false);
// Title lettering: vertical gradient top -> bottom, then `edge` pixels of outline.
Canvas fancyText(const char* s, int sx, int sy, int gap, uint32_t top, uint32_t bottom,
                 uint32_t outline, int edge, bool prop = false);

// A sheet of cw x ch cells, cols per row; cells are numbered row by row.
struct Sheet {
  Canvas c;
  int cw, ch, cols;
  Sheet(int cw_, int ch_, int cols_, int rows_, uint32_t fill = kKey)
      : c(cw_ * cols_, ch_ * rows_, fill), cw(cw_), ch(ch_), cols(cols_) {}
  int x(int cell) const { return (cell % cols) * cw; }
  int y(int cell) const { return (cell / cols) * ch; }
  void put(int cell, const Canvas& src, bool keyed = true) { c.blit(src, x(cell), y(cell), keyed); }
};

// A sheet cut by a catalogue grid.
inline Sheet sheetFor(const PictureGrid& g, uint32_t fill = kKey) { return Sheet(g.w, g.h, g.columns, g.rows, fill); }

// A window frame at (x, y), w x h: dark edge, gold trim with corner studs, inner shadow line; the
// inside is left as it is. The body under it: deep blue lightening towards the top, a faint weave,
// the corners rounded off to the key.
void drawWindowFrame(Canvas& c, int x, int y, int w, int h);
void drawWindowBody(Canvas& c, int x, int y, int w, int h);

// Part generators, one per group of pictures.
int generatePlayerArt(const PackPaths& p);
int generateEffectArt(const PackPaths& p);
int generateHudArt(const PackPaths& p);
int generateUiArt(const PackPaths& p);
int generateMiscArt(const PackPaths& p);
int generateFrontArt(const PackPaths& p);
int generateWindowArt(const PackPaths& p);
int generateShopArt(const PackPaths& p);

// Icons shared by the HUD and the item pictures (drawn into a cell at (x, y)).
void drawCoin(Canvas& c, int x, int y, int size, int phase);   // phase 0..5 spins
void drawKey(Canvas& c, int x, int y, int size);
void drawHeart(Canvas& c, double cx, double cy, double r, const Pal& pal);
void drawShotIcon(Canvas& c, int x, int y, int kind);          // 32x32 icon of shot kind 0..4

}  // namespace art
