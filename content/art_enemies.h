// The enemy pictures: one drawing function per kind, drawing one cell of the kind's strip, facing
// right. Shapes are painted as masks shaded from the upper left, then outlined in ink.
#pragma once
#include <initializer_list>
#include <cmath>
#include <cstdint>
#include <string>
#include "content/art_common.h"

namespace art::foe {

struct Box {
  int l = 0, t = 0, r = 0, b = 0;
  double cx() const { return (l + r) / 2.0; }
  int w() const { return r - l; }
  int h() const { return b - t; }
};

// What one cell of one strip needs to know.
struct Look {
  int cell = 0, cells = 1;
  Box body;
  Box weak;            // weak.t < 0: no weak box
  Pal main;            // from the colour word (the kind's own colour for "none")
  bool none = false;   // drawn in the kind's own colours
  bool boss = false;   // the stem names a boss form
  int word = 0;        // colour word, one of the kWord values
  // Animation phase 0..1 over the strip's cells.
  double t() const { return cells > 1 ? double(cell) / (cells - 1) : 0.0; }
  // Angle of a looping cycle over the strip's cells.
  double loop() const { return cells > 0 ? 2 * M_PI * cell / cells : 0.0; }
};

enum Word { kNone, kBlue, kGreen, kRed, kPurple, kGold, kBlack, kYellow, kBrown, kGrey, kWhite,
            kWater, kEarth, kWind, kFire };

// A filled region drawn with the canvas primitives (value 1 inside), then painted with a palette.
struct Mask {
  Canvas m;
  Mask(int w, int h) : m(w, h, kKey) {}
  bool in(int x, int y) const { return m.get(x, y) == 1; }
  void ellipse(double cx, double cy, double rx, double ry);
  void poly(const double* xs, const double* ys, int n) { m.fillPoly(xs, ys, n, 1); }
  void line(double x0, double y0, double x1, double y1, double r) { thickLine(m, x0, y0, x1, y1, r, 1); }
  void rect(double x, double y, double w, double h);
  void cut(const Mask& o);  // removes o's pixels
};

// Paints the mask: dark rim towards the lower right, light rim towards the upper left. Where the
// shape's edge lies over already drawn pixels it gets `edge` (0: no inner line).
void paint(Canvas& c, const Mask& m, const Pal& p, uint32_t edge = 0, int dark = 3, int light = 2);
// The inner-line colour for a palette: its dark shade deepened towards ink.
uint32_t edgeOf(const Pal& p);
// Filled and outlined shapes in one call: an ellipse, a thick line, a polygon (x, y pairs).
void blob(Canvas& c, double cx, double cy, double rx, double ry, const Pal& p, uint32_t edge = 0, int dk = 2,
          int lt = 2);
void limb(Canvas& c, double x0, double y0, double x1, double y1, double r, const Pal& p);
void polyPaint(Canvas& c, std::initializer_list<double> pts, const Pal& p, uint32_t edge = 0, int dk = 2,
               int lt = 1);
// A shiny eye: white with a pupil offset by (px, py) in -1..1.
void eye(Canvas& c, double cx, double cy, double r, double px = 0.3, double py = 0, uint32_t iris = kInk);
// A small dark eye with a glint (the player's style).
void dotEye(Canvas& c, int x, int y, int h = 3);
// A bat wing from the shoulder (x, y): ribs fanned from angle lead (the long leading edge) to angle
// trail, membrane between them.
void batWing(Canvas& c, double x, double y, double lead, double trail, double len, int ribs, const Pal& skin,
             uint32_t bone);
void feathers(Canvas& c, double x, double y, double a, double len, double width, const Pal& p);
// Cosmetic: a small crown for the boss forms.
void crown(Canvas& c, double cx, double bottom, double w, const Pal& gold);
// Fire colours of a colour word, outside in.
struct Flame {
  uint32_t outer, mid, inner, core;
};
Flame flameOf(int word);
// A ball of fire at (cx, cy) with tongues trailing towards angle `back`; cell varies the tongues.
void fireBody(Canvas& c, double cx, double cy, double r, double back, int cell, const Flame& f);
Pal wordPal(int word);
Pal grey(int v);  // a neutral palette by middle brightness
extern const Pal kGoldPal, kBonePal, kFlesh;

// One picture: a kind in one colour word (or "none", or a stem with a colour such as
// "スライムボス_青"), its cell count and size, and its boxes.
struct StripSpec {
  std::string kind, word;
  int cells = 1, cellW = 32, cellH = 32;
  Box body, weak;
};
// How a kind's picture strip is drawn in one of its variants, from the game's enemy type table.
StripSpec stripSpecOf(int kindIndex, int variant);
// The strip's cells side by side; an unknown kind gives an empty (all key) strip.
Canvas drawStrip(const StripSpec& s);
bool knownKind(const std::string& kind);
int wordOf(const std::string& word);

// Kinds, each drawing cell look.cell into c (the cell's size, key filled).
void slime(Canvas& c, const Look& k);
void magicBall(Canvas& c, const Look& k);
void caterpillar(Canvas& c, const Look& k);
void pumpkin(Canvas& c, const Look& k);
void mushroom(Canvas& c, const Look& k);
void tanukiPig(Canvas& c, const Look& k);
void penguin(Canvas& c, const Look& k);
void cat(Canvas& c, const Look& k);
void rat(Canvas& c, const Look& k);
void bomber(Canvas& c, const Look& k);
void shellder(Canvas& c, const Look& k);
void turtle(Canvas& c, const Look& k);
void werewolf(Canvas& c, const Look& k);
void mole(Canvas& c, const Look& k);
void snake(Canvas& c, const Look& k);
void skeleton(Canvas& c, const Look& k);
void lizard(Canvas& c, const Look& k);
void bee(Canvas& c, const Look& k);
void shooter(Canvas& c, const Look& k);
void bat(Canvas& c, const Look& k);
void bird(Canvas& c, const Look& k);
void witch(Canvas& c, const Look& k);
void fireBall(Canvas& c, const Look& k);
void catBat(Canvas& c, const Look& k);
void evilRing(Canvas& c, const Look& k);
void bit(Canvas& c, const Look& k);
void jellyfish(Canvas& c, const Look& k);
void monolith(Canvas& c, const Look& k);
void eyeball(Canvas& c, const Look& k);
void wispBoss(Canvas& c, const Look& k);
void golem(Canvas& c, const Look& k);
void balloonSlime(Canvas& c, const Look& k);
void snowman(Canvas& c, const Look& k);
void dragonHead(Canvas& c, const Look& k);
void motherCore(Canvas& c, const Look& k);
void guardian(Canvas& c, const Look& k);
void turtleBoss(Canvas& c, const Look& k);
void butterfly(Canvas& c, const Look& k);
void witch2(Canvas& c, const Look& k);
void shadow(Canvas& c, const Look& k);

}  // namespace art::foe
