// Items and interface pictures: treasure box, recovery cubes, pickups, item icons, field-icon
// bubbles, the shot-change ring window and the cursors.
#include <algorithm>
#include <cmath>
#include "content/art_common.h"

namespace art {
namespace {

// Each palette runs from its lightest shade to its darkest, and the drawing code picks them
// through .lt, .md and .dk.
const Pal kGoldP{rgb(255, 244, 160), rgb(240, 190, 60), rgb(168, 112, 28)};
const Pal kSilver{rgb(250, 250, 255), rgb(190, 196, 216), rgb(110, 116, 146)};
const Pal kWoodP{rgb(200, 130, 70), rgb(150, 90, 44), rgb(96, 54, 26)};
const Pal kRed{rgb(255, 150, 150), rgb(230, 60, 70), rgb(140, 20, 40)};
const Pal kBlue{rgb(170, 220, 255), rgb(70, 140, 240), rgb(30, 60, 160)};

// ---- Treasure box ----
Canvas itemBox() {
  // The four lid frames go into cells 0 to 3 of the sheet. Each frame is drawn on a fresh keyed
  // 32x32 canvas and outlined before it is placed.
  Sheet s = sheetFor(pictureGrid("chip_itembox.png"));
  for (int f = 0; f < 4; ++f) {
    Canvas m(32, 32, kKey);
    // Body.
    m.fillRect(3, 16, 26, 14, kWoodP.md);
    m.fillRect(3, 16, 26, 2, kWoodP.lt);
    m.fillRect(3, 27, 26, 3, kWoodP.dk);
    // The strap at x 14 gets the mid gold and the side straps the dark gold, so the centre strap
    // reads as the nearest one.
    for (int x : {3, 14, 25}) m.fillRect(x, 16, 4, 14, x == 14 ? kGoldP.md : kGoldP.dk);
    m.fillRect(14, 16, 4, 1, kGoldP.lt);
    // Lid: closed, lifting, open.
    int lift = f == 0 ? 0 : f == 1 ? 3 : f == 2 ? 7 : 11;
    // The glow band grows with the lift. In frame 2, lift 7 gives lift / 2 = 3, so the band starts
    // at y 11 and is 5 px tall.
    if (f >= 1) {  // the glow from inside
      m.fillRect(5, 14 - lift / 2, 22, 2 + lift / 2, rgb(255, 240, 170));
      m.fillRect(8, 15 - lift / 2, 16, 1, 0xFFFFFF);
    }
    // Lift moves the closed lid's top edge up from y 7. Frame 1 puts it at y 4; frame 2 puts it at
    // y 0.
    int ly = 7 - lift;
    // The last frame ignores ly. It draws a fixed lid standing behind the box, with a glow strip
    // at its foot and three sparkles at (10,9), (16,7) and (22,9).
    if (f == 3) {  // lid standing open behind
      m.fillRect(4, 3, 24, 10, kWoodP.dk);
      m.fillRect(4, 3, 24, 2, kWoodP.md);
      for (int x : {4, 14, 24}) m.fillRect(x, 3, 4, 10, kGoldP.dk);
      m.fillRect(5, 13, 22, 3, rgb(255, 240, 170));
      for (int i = 0; i < 3; ++i) m.set(10 + i * 6, 9 - i % 2 * 2, 0xFFFFFF);
    } else {
      m.fillRect(3, ly + 1, 26, 9, kWoodP.md);
      m.fillRect(4, ly, 24, 1, kWoodP.lt);
      m.fillRect(3, ly + 2, 26, 2, kWoodP.lt);
      m.fillRect(3, ly + 8, 26, 2, kWoodP.dk);
      for (int x : {3, 14, 25}) m.fillRect(x, ly + 1, 4, 9, x == 14 ? kGoldP.md : kGoldP.dk);
      // The lock plate and its two ink pixels move with the lid, so the lock rises as the lid
      // lifts.
      m.fillRect(14, ly + 7, 4, 5, kGoldP.lt);
      m.set(15, ly + 9, kInk);
      m.set(16, ly + 9, kInk);
    }
    m.outline(kInk);
    s.put(f, m);
  }
  return s.c;
}

// ---- Recovery cubes: a translucent cube turning about its vertical axis, 6 frames per row ----
Canvas cubes() {
  // Three colour rows of six turning frames, stored in cell row * 6 + f.
  Sheet s = sheetFor(pictureGrid("chip_cube.png"));
  const uint32_t base[3] = {rgb(90, 170, 255), rgb(90, 230, 140), rgb(255, 200, 70)};
  for (int row = 0; row < 3; ++row)
    for (int f = 0; f < 6; ++f) {
      Canvas m(32, 32, kKey);
      Pal pp = palOf(base[row]);
      // The cube looks the same after a quarter turn. Frames 0 to 5 step 15 degrees from 0 to 75,
      // so a seventh frame at 90 degrees would repeat frame 0.
      double a = f * M_PI / 12;  // 90 degrees over six frames loops seamlessly
      double px[8], py[8];
      for (int i = 0; i < 8; ++i) {
        // Bit 0 of the corner index picks x, bit 1 picks y and bit 2 picks z, each as -1 or +1.
        // For example, corner 5 is (+1, -1, +1).
        double x = (i & 1) ? 1 : -1, y = (i & 2) ? 1 : -1, z = (i & 4) ? 1 : -1;
        // The corner turns about the vertical axis, so y is left unchanged.
        double rx = x * std::cos(a) - z * std::sin(a), rz = x * std::sin(a) + z * std::cos(a);
        px[i] = 16 + rx * 7.5;
        // Depth shifts a corner down by up to 3 px, which tilts the view so the top face shows. At
        // frame 0, corner 0 (-1,-1,-1) lands at (8.5, 5.5) and corner 7 lands at (23.5, 26.5).
        py[i] = 16 + y * 7.5 + rz * 3.0;
      }
      // Faces seen from slightly above: top (y = -1), and the two front side faces.
      auto face = [&](int a0, int a1, int a2, int a3, uint32_t col) {
        double xs[] = {px[a0], px[a1], px[a2], px[a3]}, ys[] = {py[a0], py[a1], py[a2], py[a3]};
        m.fillPoly(xs, ys, 4, col);
      };
      // Side faces: z = +1 (front) and x = +1 or -1 depending on the turn.
      face(4, 5, 7, 6, pp.md);
      face(1, 5, 7, 3, pp.dk);
      face(0, 4, 6, 2, mix(pp.md, pp.lt, 100));
      face(0, 1, 5, 4, pp.lt);
      const int edges[12][2] = {{0, 1}, {1, 5}, {5, 4}, {4, 0}, {2, 3}, {3, 7}, {7, 6}, {6, 2}, {0, 2}, {1, 3}, {4, 6}, {5, 7}};
      // All twelve edges are drawn over the fills in a whitened shade, so the hidden edges show
      // through and the cube reads as glass.
      for (auto& e : edges) m.line(int(px[e[0]]), int(py[e[0]]), int(px[e[1]]), int(py[e[1]]), mix(pp.lt, 0xFFFFFF, 160));
      // A sparkle in the middle.
      m.set(16, 15, 0xFFFFFF);
      m.set(15, 16, 0xFFFFFF);
      m.set(17, 16, 0xFFFFFF);
      m.set(16, 17, 0xFFFFFF);
      m.outline(mix(pp.dk, kInk, 128));
      s.put(row * 6 + f, m);
    }
  return s.c;
}

// Draws a round flask on its own keyed 32x32 canvas and blits it with (x, y) as the top-left
// corner. Callers pass a cell's corner, or (0, bob) for a bobbing frame.
void potion(Canvas& c, int x, int y, const Pal& liquid) {
  Canvas m(32, 32, kKey);
  shadedEllipse(m, 16, 20, 9, 9, Pal{rgb(230, 240, 255), rgb(190, 200, 230), rgb(130, 140, 180)});
  shadedEllipse(m, 16, 21, 8, 7.5, liquid);
  m.fillRect(12, 5, 8, 7, rgb(200, 210, 235));
  m.fillRect(11, 3, 10, 3, kWoodP.md);
  m.fillRect(11, 3, 10, 1, kWoodP.lt);
  m.fillRect(11, 14, 3, 4, 0xFFFFFF);
  m.outline(kInk);
  c.blit(m, x, y);
}

void crystalBall(Canvas& c, int x, int y, const Pal& pal) {
  Canvas m(32, 32, kKey);
  m.fillRect(8, 24, 16, 5, kGoldP.md);
  m.fillRect(8, 24, 16, 1, kGoldP.lt);
  m.fillRect(10, 29, 12, 1, kGoldP.dk);
  shadedEllipse(m, 16, 14, 10, 10, pal);
  m.disc(12, 10, 2, 0xFFFFFF);
  m.set(19, 18, pal.lt);
  m.outline(kInk);
  c.blit(m, x, y);
}

// A half of 0 draws the whole gem. Half 1 keeps the left piece and half 2 keeps the right piece.
void gem(Canvas& c, int x, int y, const Pal& pal, int half) {
  Canvas m(32, 32, kKey);
  double xs[] = {6, 11, 21, 26, 16};
  double ys[] = {12, 5, 5, 12, 28};
  shadedPoly(m, xs, ys, 5, pal);
  m.line(6, 12, 26, 12, pal.lt);
  m.line(11, 5, 14, 12, pal.lt);
  m.line(21, 5, 18, 12, pal.dk);
  m.line(14, 12, 16, 27, pal.lt);
  if (half) {  // a broken half: cut along a jagged line
    for (int yy = 0; yy < 32; ++yy) {
      // The cut swings between x 15 and x 17 every three rows. Rows 0 to 2 cut at 15, and rows 3
      // to 5 cut at 17. Pixels on the cut column survive in both halves.
      int cut = 16 + ((yy / 3) % 2 ? 1 : -1);
      for (int xx = 0; xx < 32; ++xx)
        if ((half == 1 && xx > cut) || (half == 2 && xx < cut)) m.set(xx, yy, kKey);
    }
  }
  m.outline(kInk);
  c.blit(m, x, y);
}

// Symbols 0 to 3 pick the emblem. Any other value leaves a plain shaded sphere with its highlight.
void orbIcon(Canvas& c, int x, int y, const Pal& pal, int symbol) {
  Canvas m(32, 32, kKey);
  shadedEllipse(m, 16, 16, 12, 12, pal);
  switch (symbol) {
    case 0:  // flame
      star(m, 16, 17, 7, 3, 3, 0, rgb(255, 240, 150));
      m.disc(16, 19, 3, rgb(255, 255, 220));
      break;
    case 1: {  // drop
      double xs[] = {16, 21, 16, 11}, ys[] = {8, 19, 24, 19};
      m.fillPoly(xs, ys, 4, rgb(220, 245, 255));
      m.disc(16, 19, 4, rgb(220, 245, 255));
      break;
    }
    case 2:  // swirl
      for (int i = 0; i < 36; ++i) {
        // 36 dots spiral outward in steps of 0.42 rad. The radius grows from 1 to 9.4 px, which
        // keeps the swirl inside the radius-12 orb.
        double a = i * 0.42, r = 1 + i * 0.24;
        m.set(int(16 + std::cos(a) * r), int(16 + std::sin(a) * r), rgb(240, 255, 240));
      }
      break;
    case 3:  // mountain
    {
      double xs[] = {7, 14, 17, 20, 25}, ys[] = {22, 10, 15, 12, 22};
      m.fillPoly(xs, ys, 5, rgb(255, 236, 200));
      break;
    }
  }
  m.disc(11, 10, 2, 0xFFFFFF);
  m.outline(kInk);
  c.blit(m, x, y);
}

// Draws straight onto the target canvas after the icon is blitted, so it sits over the icon's
// outline. It draws its own ink frame in place of an outline.
void plusBadge(Canvas& c, int x, int y) {
  c.fillRect(x + 21, y + 18, 9, 3, 0xFFFFFF);
  c.fillRect(x + 24, y + 15, 3, 9, 0xFFFFFF);
  c.rect(x + 20, y + 14, 11, 11, kInk);
}

void upArrow(Canvas& c, int x, int y, uint32_t col) {
  double xs[] = {double(x + 25), double(x + 31), double(x + 19)};
  double ys[] = {double(y + 13), double(y + 20), double(y + 20)};
  c.fillPoly(xs, ys, 3, col);
  c.fillRect(x + 23, y + 20, 5, 7, col);
}

void sword(Canvas& c, int x, int y, const Pal& blade) {
  Canvas m(32, 32, kKey);
  thickLine(m, 9, 23, 25, 7, 2.2, blade.md);
  thickLine(m, 10, 22, 24, 8, 0.6, blade.lt);
  thickLine(m, 5, 19, 13, 27, 1.3, kGoldP.md);
  thickLine(m, 5, 27, 9, 23, 1.4, kWoodP.md);
  m.outline(kInk);
  c.blit(m, x, y);
}

// wings = 0 draws a bare boot. Values from 1 add three streaks behind the heel, and values above 1
// also add two at the toe.
void boot(Canvas& c, int x, int y, const Pal& pal, int wings) {
  Canvas m(32, 32, kKey);
  double xs[] = {10, 18, 18, 27, 27, 8};
  double ys[] = {6, 6, 19, 21, 27, 27};
  shadedPoly(m, xs, ys, 6, pal);
  m.fillRect(10, 6, 8, 3, pal.lt);
  if (wings) {
    for (int i = 0; i < 3; ++i) thickLine(m, 10, 12 + i * 3, 2, 8 + i * 4, 1.0, 0xFFFFFF);
    if (wings > 1) for (int i = 0; i < 2; ++i) thickLine(m, 18, 11 + i * 4, 27, 6 + i * 4, 1.0, 0xFFFFFF);
  }
  m.outline(kInk);
  c.blit(m, x, y);
}

void coinPile(Canvas& c, int x, int y, int n) {
  const int pos[8][2] = {{16, 16}, {11, 20}, {20, 20}, {16, 12}, {8, 14}, {24, 14}, {12, 8}, {21, 8}};
  // At most eight coins are drawn. A count of zero or less draws nothing.
  int count = std::min(8, n);
  // Coins are drawn from the last position to the first, so the centre coin at (16,16) ends on
  // top. The -7 offset centres each 14 px coin on its position.
  for (int i = count - 1; i >= 0; --i) drawCoin(c, x + pos[i][0] - 7, y + pos[i][1] - 7, 14, 0);
}

Canvas itemIcons() {
  // The k-th icon goes at sheet cell k. X and Y give that cell's top-left corner.
  Sheet s = sheetFor(pictureGrid("st_itemicon.png"));
  auto X = [&](int k) { return s.x(k); };
  auto Y = [&](int k) { return s.y(k); };
  // 0..7 coins, growing piles.
  const int piles[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (int k = 0; k < 8; ++k) coinPile(s.c, X(k), Y(k), piles[k]);
  // 8 keys x3.
  for (int i = 0; i < 3; ++i) drawKey(s.c, X(8) + 1 + i * 6, Y(8) + 1 + i * 5, 16);
  potion(s.c, X(9), Y(9), kRed);
  potion(s.c, X(10), Y(10), kBlue);
  crystalBall(s.c, X(11), Y(11), palOf(rgb(110, 230, 180)));
  crystalBall(s.c, X(12), Y(12), palOf(rgb(255, 200, 80)));
  {  // 13 life up, 14 magic up
    Canvas m(32, 32, kKey);
    drawHeart(m, 14, 15, 11, kRed);
    m.outline(kInk);
    s.c.blit(m, X(13), Y(13));
    plusBadge(s.c, X(13), Y(13));
    Canvas n(32, 32, kKey);
    shadedStar(n, 14, 15, 13, 6, 5, 0, kBlue);
    n.outline(kInk);
    s.c.blit(n, X(14), Y(14));
    plusBadge(s.c, X(14), Y(14));
  }
  {  // 15 magic recovery: a blue drop with an up arrow; 16 defence: a shield
    Canvas m(32, 32, kKey);
    double xs[] = {13, 21, 13, 5}, ys[] = {3, 17, 27, 17};
    shadedPoly(m, xs, ys, 4, kBlue);
    m.disc(13, 19, 7, kBlue.md);
    m.disc(10, 17, 2, kBlue.lt);
    m.outline(kInk);
    s.c.blit(m, X(15), Y(15));
    upArrow(s.c, X(15), Y(15), rgb(255, 240, 120));
    Canvas n(32, 32, kKey);
    double sx[] = {5, 27, 26, 16, 6}, sy[] = {4, 4, 18, 29, 18};
    shadedPoly(n, sx, sy, 5, kSilver);
    n.fillRect(14, 6, 4, 20, kRed.md);
    n.fillRect(8, 11, 16, 4, kRed.md);
    n.outline(kInk);
    s.c.blit(n, X(16), Y(16));
  }
  for (int k = 0; k < 5; ++k) drawShotIcon(s.c, X(17 + k), Y(17 + k), k);
  {  // 22 charge shot: a large glowing orb
    Canvas m(32, 32, kKey);
    shadedEllipse(m, 16, 16, 13, 13, palOf(rgb(120, 200, 255)));
    shadedEllipse(m, 16, 16, 8, 8, palOf(rgb(220, 250, 255)));
    m.disc(13, 12, 2, 0xFFFFFF);
    m.outline(kInk);
    s.c.blit(m, X(22), Y(22));
  }
  boot(s.c, X(23), Y(23), kRed, 0);  // dash
  // Three white speed lines are laid over the red boot's heel side to mark it as the dash icon.
  for (int i = 0; i < 3; ++i) s.c.fillRect(X(23) + 1, Y(23) + 10 + i * 5, 5, 1, 0xFFFFFF);
  {  // 24 jump up: a feather
    Canvas m(32, 32, kKey);
    double xs[] = {26, 20, 8, 6, 14}, ys[] = {4, 4, 18, 26, 18};
    shadedPoly(m, xs, ys, 5, palOf(rgb(240, 240, 255)));
    m.line(25, 5, 5, 28, rgb(150, 150, 190));
    m.outline(kInk);
    s.c.blit(m, X(24), Y(24));
  }
  boot(s.c, X(25), Y(25), palOf(rgb(120, 100, 220)), 1);  // double jump
  sword(s.c, X(26), Y(26), palOf(rgb(130, 220, 255)));    // magic sword
  {  // 27 break power: a drill
    Canvas m(32, 32, kKey);
    double xs[] = {4, 20, 20}, ys[] = {16, 8, 24};
    shadedPoly(m, xs, ys, 3, kSilver);
    for (int i = 0; i < 4; ++i) m.line(8 + i * 3, 15 - i * 2, 10 + i * 3, 17 + i * 2, kSilver.dk);
    m.fillRect(20, 9, 8, 14, kRed.md);
    m.fillRect(20, 9, 8, 3, kRed.lt);
    m.outline(kInk);
    s.c.blit(m, X(27), Y(27));
  }
  {  // 28 true eye
    Canvas m(32, 32, kKey);
    m.ellipse(16, 16, 13, 8, 0xFFFFFF);
    shadedEllipse(m, 16, 16, 6, 6, palOf(rgb(180, 90, 230)));
    m.disc(16, 16, 2, 0x100818);
    m.set(14, 14, 0xFFFFFF);
    m.outline(kInk);
    s.c.blit(m, X(28), Y(28));
  }
  {  // 29 stability pendant
    Canvas m(32, 32, kKey);
    // Two gold diagonals meet above the stone to form the pendant's chain.
    for (int i = 0; i < 12; ++i) m.set(6 + i, 3 + i, kGoldP.md), m.set(26 - i, 3 + i, kGoldP.md);
    shadedEllipse(m, 16, 21, 7, 8, palOf(rgb(90, 210, 200)));
    m.disc(14, 18, 1, 0xFFFFFF);
    m.outline(kInk);
    s.c.blit(m, X(29), Y(29));
  }
  {  // 30 drain ring
    Canvas m(32, 32, kKey);
    // The ring is filled and then hollowed with the key colour, leaving a gold band 3 px wide
    // under the stone.
    m.disc(16, 19, 10, kGoldP.md);
    m.disc(16, 19, 7, kKey);
    m.ellipse(16, 19, 10, 10, kGoldP.md);
    m.disc(16, 19, 7, kKey);
    shadedEllipse(m, 16, 8, 4.5, 4.5, palOf(rgb(220, 50, 90)));
    m.set(15, 7, 0xFFFFFF);
    m.outline(kInk);
    s.c.blit(m, X(30), Y(30));
  }
  gem(s.c, X(31), Y(31), palOf(rgb(230, 80, 110)), 1);
  gem(s.c, X(32), Y(32), palOf(rgb(230, 80, 110)), 2);
  {  // 33 lucky star
    Canvas m(32, 32, kKey);
    shadedStar(m, 16, 17, 14, 6, 5, 0, kGoldP);
    m.set(12, 14, kInk); m.set(19, 14, kInk);
    m.outline(kInk);
    s.c.blit(m, X(33), Y(33));
  }
  {  // 34 gold card
    Canvas m(32, 32, kKey);
    m.fillRect(3, 8, 26, 17, kGoldP.md);
    m.fillRect(3, 8, 26, 3, kGoldP.lt);
    m.fillRect(3, 13, 26, 3, kGoldP.dk);
    m.fillRect(6, 19, 8, 3, kGoldP.lt);
    m.outline(kInk);
    s.c.blit(m, X(34), Y(34));
  }
  orbIcon(s.c, X(35), Y(35), palOf(rgb(240, 90, 60)), 0);
  orbIcon(s.c, X(36), Y(36), palOf(rgb(70, 150, 240)), 1);
  orbIcon(s.c, X(37), Y(37), palOf(rgb(80, 200, 120)), 2);
  orbIcon(s.c, X(38), Y(38), palOf(rgb(170, 120, 70)), 3);
  boot(s.c, X(39), Y(39), palOf(rgb(90, 190, 240)), 2);  // air dash
  sword(s.c, X(40), Y(40), palOf(rgb(240, 70, 90)));     // drain blade
  {  // 41 nothing: a faint question mark; 42 an empty box
    Canvas m(32, 32, kKey);
    text(m, 11, 8, "?", rgb(200, 200, 220), 2, 2, 0);
    m.outline(kInk);
    s.c.blit(m, X(41), Y(41));
    Canvas n(32, 32, kKey);
    n.fillRect(4, 14, 24, 14, kWoodP.md);
    n.fillRect(4, 14, 24, 3, kWoodP.dk);
    n.fillRect(6, 16, 20, 3, 0x201010);
    n.outline(kInk);
    s.c.blit(n, X(42), Y(42));
  }
  {  // 43 map piece: parchment with a dotted path
    Canvas m(32, 32, kKey);
    double xs[] = {5, 25, 28, 24, 27, 6, 3, 7}, ys[] = {5, 4, 10, 16, 27, 28, 18, 12};
    shadedPoly(m, xs, ys, 8, palOf(rgb(236, 210, 150)));
    for (int i = 0; i < 6; ++i) m.set(8 + i * 3, 22 - i * 2 - (i % 2), rgb(150, 60, 40));
    m.line(19, 9, 23, 13, rgb(200, 30, 30));
    m.line(23, 9, 19, 13, rgb(200, 30, 30));
    m.outline(kInk);
    s.c.blit(m, X(43), Y(43));
  }
  // 44..47: wall switches in four colours.
  const uint32_t sw[4] = {rgb(240, 70, 70), rgb(80, 140, 255), rgb(255, 210, 60), rgb(90, 220, 120)};
  // Each switch is a steel plate with four rivets and a round button in its colour, in cells 44 to
  // 47.
  for (int k = 0; k < 4; ++k) {
    Canvas m(32, 32, kKey);
    m.fillRect(5, 4, 22, 24, kSilver.dk);
    m.fillRect(6, 5, 20, 22, kSilver.md);
    m.fillRect(6, 5, 20, 2, kSilver.lt);
    for (int yy : {7, 24}) for (int xx : {8, 23}) m.set(xx, yy, kSilver.dk);
    shadedEllipse(m, 16, 16, 6.5, 6.5, palOf(sw[k]));
    m.set(14, 13, 0xFFFFFF);
    m.outline(kInk);
    s.c.blit(m, X(44 + k), Y(44 + k));
  }
  return s.c;
}

// pat_item: seven pickup kinds in rows of six animation frames.
Canvas pickups() {
  // Each of the seven kinds has six frames in cells 6 * kind + f. The kinds are coin, five coins,
  // twenty coins, small heart, large heart, magic bottle and key.
  Sheet s = sheetFor(pictureGrid("pat_item.png"));
  for (int f = 0; f < 6; ++f) {
    // The bob is level on frames 0 and 3, one pixel up on 1 and 2, and one pixel down on 4 and 5.
    int bob = (f == 1 || f == 2) ? -1 : (f == 4 || f == 5) ? 1 : 0;
    // The single coin is drawn straight onto the sheet in row 0, centred in a 32 px cell by the +9
    // offset.
    drawCoin(s.c, s.x(f) + 9, s.y(0) + 9 + bob, 14, f);  // 1 coin
    {  // 5 coins: a silver-blue coin
      Canvas m(32, 32, kKey);
      drawCoin(m, 7, 7 + bob, 18, f);
      for (int yy = 0; yy < 32; ++yy)
        for (int xx = 0; xx < 32; ++xx) {
          uint32_t c = m.get(xx, yy);
          // Key and ink pixels are skipped, so the transparent area and the outline stay as they
          // are.
          if (c == kKey || c == kInk) continue;
          // Gold becomes silver-blue from the average of red and green. The mid gold (240,190,60)
          // gives lum 215 and becomes rgb(172, 193, 245).
          int lum = int(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF)) / 2;
          m.set(xx, yy, rgb(lum * 80 / 100, lum * 90 / 100, std::min(255, lum + 30)));
        }
      s.put(6 + f, m);
    }
    {  // 20 coins: a large gold coin with a gem
      Canvas m(32, 32, kKey);
      drawCoin(m, 5, 5 + bob, 22, f);
      if (f == 0 || f == 3) m.disc(16, 16 + bob, 2, rgb(255, 90, 120));
      s.put(12 + f, m);
    }
    {  // hearts: small and large, pulsing
      // The heart grows by one unit of radius on frames 0 and 3, in time with the level bob
      // frames.
      double pulse = (f == 0 || f == 3) ? 1.0 : 0.0;
      Canvas m(32, 32, kKey);
      drawHeart(m, 16, 16 + bob, 7 + pulse, kRed);
      m.outline(kInk);
      s.put(18 + f, m);
      Canvas n(32, 32, kKey);
      drawHeart(n, 16, 16 + bob, 11 + pulse, kRed);
      n.set(11, 11 + bob, 0xFFFFFF);
      n.outline(kInk);
      s.put(24 + f, n);
    }
    {  // magic refill: a blue bottle
      Canvas m(32, 32, kKey);
      potion(m, 0, bob, kBlue);
      // A white sparkle appears on frames 0 and 3 only.
      if (f % 3 == 0) star(m, 24, 8, 3, 1, 4, 0, 0xFFFFFF);
      s.put(30 + f, m);
    }
    {  // key with a travelling glint
      Canvas m(32, 32, kKey);
      drawKey(m, 6, 6 + bob, 20);
      // The glint steps 4 px along the key on frames 0 to 2 and is gone on 3 to 5.
      if (f < 3) m.set(12 + f * 4, 12 + bob, 0xFFFFFF);
      s.put(36 + f, m);
    }
  }
  return s.c;
}

// st_field_icon: speech bubbles with a symbol for each event kind.
Canvas fieldIcons() {
  Sheet s = sheetFor(pictureGrid("st_field_icon.png"));
  // Cells 0 to 7 hold the bubbles for message, shop, recovery, surface, save, door, home and
  // locked door.
  for (int k = 0; k < 8; ++k) {
    Canvas m(32, 32, kKey);
    // Bubble with a tail pointing down to the head.
    m.ellipse(16, 13, 14, 11, 0xFFFFFF);
    double xs[] = {12, 20, 15}, ys[] = {21, 21, 30};
    m.fillPoly(xs, ys, 3, 0xFFFFFF);
    m.ellipse(16, 15, 13, 8, rgb(236, 236, 250));
    m.ellipse(16, 13, 12, 8, 0xFFFFFF);
    switch (k) {
      case 0:  // message: three dots
        for (int i = 0; i < 3; ++i) m.fillRect(9 + i * 6, 12, 3, 3, rgb(70, 60, 120));
        break;
      case 1:  // shop: a coin
        drawCoin(m, 9, 6, 14, 0);
        break;
      case 2:  // recovery: a heart
        drawHeart(m, 16, 13, 6.5, kRed);
        break;
      case 3: {  // return to the surface: an up arrow
        double ax[] = {16, 23, 9}, ay[] = {4, 12, 12};
        m.fillPoly(ax, ay, 3, rgb(60, 170, 110));
        m.fillRect(13, 12, 7, 8, rgb(60, 170, 110));
        break;
      }
      case 4:  // save: a gold crystal
      {
        double gx[] = {16, 22, 16, 10}, gy[] = {3, 12, 21, 12};
        shadedPoly(m, gx, gy, 4, kGoldP);
        m.line(16, 4, 16, 20, kGoldP.lt);
        break;
      }
      case 5:  // door: an arched door
        m.fillRect(10, 8, 12, 13, kWoodP.md);
        m.ellipse(16, 8, 6, 4, kWoodP.md);
        m.fillRect(12, 9, 3, 12, kWoodP.lt);
        m.set(19, 15, kGoldP.md);
        break;
      case 6: {  // home: a house
        double hx[] = {16, 25, 7}, hy[] = {3, 11, 11};
        m.fillPoly(hx, hy, 3, kRed.md);
        m.fillRect(9, 11, 14, 10, rgb(240, 220, 180));
        m.fillRect(14, 14, 4, 7, kWoodP.md);
        break;
      }
      case 7:  // locked door: a padlock
        m.ellipse(16, 9, 5, 5, kSilver.dk);
        m.ellipse(16, 9, 3, 3, 0xFFFFFF);
        m.fillRect(9, 10, 14, 10, kGoldP.md);
        m.fillRect(9, 10, 14, 2, kGoldP.lt);
        m.fillRect(15, 13, 2, 4, kInk);
        break;
    }
    m.outline(kInk);
    s.put(k, m);
  }
  return s.c;
}

// st_change_window: cell 0 the ring window (frame only), cell 1 its dark backing.
Canvas changeWindow() {
  // The sheet stacks two 192x192 cells. The frame is drawn in rows 0 to 191 and the backing in
  // rows 192 to 383.
  Sheet s = sheetFor(pictureGrid("st_change_window.png"));
  const double cx = 96, cy = 96;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 192; ++x) {
      // Distances are taken from each pixel's centre, so the circles stay symmetric about (96,96).
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
      // Frame ring.
      if (r >= 86 && r <= 95) {
        // The ring is 9 px wide. It has ink at both edges and light, mid and dark gold bands
        // inward to outward. For example, r = 90 falls between 89.5 and 91.5 and gets the mid
        // gold.
        uint32_t col = r < 87.5 || r > 93.5 ? kInk : r < 89.5 ? rgb(255, 236, 160) : r < 91.5 ? rgb(232, 176, 60) : rgb(150, 100, 30);
        s.c.set(x, y, col);
      }
      // Backing disc.
      if (r <= 90) {
        // The weight grows from 0 at the centre to 256 at r = 90, so the backing darkens toward
        // its rim.
        uint32_t col = mix(rgb(46, 34, 90), rgb(16, 12, 36), int(std::min(1.0, r / 90) * 256));
        s.c.set(x, 192 + y, col);
      }
    }
  // Gems at the four diagonals of the frame, and sockets on the backing under the five icon places.
  for (int i = 0; i < 4; ++i) {
    // The angles are 45, 135, 225 and 315 degrees. A radius of 90.5 puts each gem on the middle of
    // the ring.
    double a = M_PI / 4 + i * M_PI / 2;
    // Each gem gets its own full-size canvas, so the outline traces that gem alone before it is
    // blitted over the ring.
    Canvas g(192, 192, kKey);
    shadedEllipse(g, cx + std::cos(a) * 90.5, cy + std::sin(a) * 90.5, 5, 5, palOf(rgb(120, 210, 255)));
    g.outline(kInk);
    s.c.blit(g, 0, 0);
  }
  // These are the top-left corners of five 32 px icon places in a plus shape: centre, left, right,
  // top and bottom. The +16 centres each socket, and the +192 moves it into the backing cell.
  const int places[5][2] = {{80, 80}, {16, 80}, {144, 80}, {80, 16}, {80, 144}};
  for (auto& pl : places) {
    s.c.disc(pl[0] + 16, 192 + pl[1] + 16, 19, rgb(70, 56, 130));
    s.c.disc(pl[0] + 16, 192 + pl[1] + 16, 17, rgb(28, 22, 60));
  }
  return s.c;
}

}  // namespace

void drawCoin(Canvas& c, int x, int y, int size, int phase) {
  // The coin turns: its width follows the spin phase.
  const int widths[6] = {100, 75, 35, 12, 35, 75};
  // Width percentages fake the spin. With size 14, r = 6: phase 2 gives rx = 2.1, and phase 3
  // gives 0.72, which is clamped to 1 so the edge-on coin still shows.
  double r = size / 2.0 - 1, rx = std::max(1.0, r * widths[phase % 6] / 100.0);
  // The canvas has a 1 px margin for the outline. Blitting at (x - 1, y - 1) puts the coin body's
  // box at (x, y).
  Canvas m(size + 2, size + 2, kKey);
  double cx = size / 2.0 + 1, cy = size / 2.0 + 1;
  shadedEllipse(m, cx, cy, rx, r, kGoldP);
  // The inner rim and highlight are drawn only when the coin is wider than 4 px. With size 14 that
  // means phases 0 and 1.
  if (rx > 4) {
    // The palette order is reversed so the inner disc shades the opposite way and looks sunken.
    shadedEllipse(m, cx + 0.5, cy + 0.5, rx * 0.6, r * 0.6, Pal{kGoldP.dk, kGoldP.md, kGoldP.lt});
    m.set(int(cx - rx * 0.4), int(cy - r * 0.4), 0xFFFFFF);
  }
  m.outline(kInk);
  c.blit(m, x - 1, y - 1);
}

void drawKey(Canvas& c, int x, int y, int size) {
  Canvas m(size + 2, size + 2, kKey);
  // The key is designed on a 20-unit grid and scaled by k. With size 16, k is 0.8, so the bow is
  // centred at (5,5) with radius 4.
  double k = size / 20.0;
  m.disc(int(1 + 6 * k), int(1 + 6 * k), int(5 * k), kGoldP.md);
  // The hole radius is at least 1, so small keys still get a visible hole.
  m.disc(int(1 + 6 * k), int(1 + 6 * k), std::max(1, int(2 * k)), kKey);
  // The shaft runs diagonally from the bow to the far corner. The two thick lines after it are the
  // teeth.
  thickLine(m, 1 + 9 * k, 1 + 9 * k, 1 + 18 * k, 1 + 18 * k, 1.4 * k, kGoldP.md);
  thickLine(m, 1 + 14 * k, 1 + 14 * k, 1 + 11 * k, 1 + 17 * k, 1.2 * k, kGoldP.md);
  thickLine(m, 1 + 17 * k, 1 + 17 * k, 1 + 14 * k, 1 + 20 * k, 1.2 * k, kGoldP.md);
  m.set(int(1 + 4 * k), int(1 + 3 * k), kGoldP.lt);
  m.outline(kInk);
  c.blit(m, x - 1, y - 1);
}

void drawHeart(Canvas& c, double cx, double cy, double r, const Pal& pal) {
  // Two lobes of radius 0.55r sit 0.495r either side of centre, over a triangle whose point is
  // 0.95r below. With r = 11, the lobes have radius 6.05 and are centred at cx ∓ 5.4.
  double rr = r * 0.55;
  shadedEllipse(c, cx - rr * 0.9, cy - r * 0.25, rr, rr, pal);
  shadedEllipse(c, cx + rr * 0.9, cy - r * 0.25, rr, rr, pal);
  double xs[] = {cx - r * 0.98, cx + r * 0.98, cx};
  double ys[] = {cy - r * 0.1, cy - r * 0.1, cy + r * 0.95};
  // The triangle gets the mid shade in both of its lighter slots, so it has no light band.
  shadedPoly(c, xs, ys, 3, Pal{pal.md, pal.md, pal.dk});
  c.set(int(cx - rr * 1.2), int(cy - r * 0.45), 0xFFFFFF);
}

// The results of every save are OR-ed together. Each picture is still written after a failure, and
// the return value is nonzero if any save returned nonzero.
int generateUiArt(const PackPaths& p) {
  int rc = 0;
  rc |= save(p, itemBox(), "chip_itembox.png");
  rc |= save(p, cubes(), "chip_cube.png");
  rc |= save(p, pickups(), "pat_item.png");
  {
    Sheet s = sheetFor(pictureGrid("st_item.png"));
    drawKey(s.c, 3, 3, 18);
    drawCoin(s.c, 24 + 4, 4, 16, 0);
    rc |= save(p, s.c, "st_item.png");
  }
  rc |= save(p, itemIcons(), "st_itemicon.png");
  rc |= save(p, fieldIcons(), "st_field_icon.png");
  rc |= save(p, changeWindow(), "st_change_window.png");
  {
    // Menu cursor: a little shooting star pointing right at the line, 48x14.
    Canvas c(48, 14, kKey);
    for (int i = 0; i < 26; ++i) {
      // The tail's half-height grows from 0 to 2 over its 26 columns, since 25 * 3 / 26 = 2. Its
      // colour blends from blue at the back to pale gold at the star.
      int hw = i * 3 / 26;
      c.fillRect(8 + i, 7 - hw, 1, 2 * hw + 1, mix(rgb(120, 160, 255), rgb(255, 240, 180), i * 256 / 26));
    }
    shadedStar(c, 39, 7, 7, 3, 5, 0.2, kGoldP);
    c.set(38, 6, 0xFFFFFF);
    c.outline(kInk);
    rc |= save(p, c, "st_cursor1.png");
  }
  {
    // Selection cursor: corner brackets around a 32x32 icon (drawn 8 px up and left of it).
    Canvas c(48, 48, kKey);
    for (int k = 0; k < 4; ++k) {
      // Bit 0 of k picks the right side and bit 1 the bottom. The bracket grows inward from the
      // corner pixel (ox, oy) in the direction (sx, sy).
      int x0 = (k & 1) ? 47 - 12 : 0, y0 = (k & 2) ? 47 - 12 : 0;
      int sx = (k & 1) ? -1 : 1, sy = (k & 2) ? -1 : 1;
      int ox = (k & 1) ? 47 : 0, oy = (k & 2) ? 47 : 0;
      (void)x0; (void)y0;
      // Each bracket has two 12 px arms, 3 px thick, placed from 1 px inside the corner. This
      // leaves the edge row and column free for the outline. The t bands shade the arms light,
      // pale and dark.
      for (int i = 0; i < 12; ++i)
        for (int t = 0; t < 3; ++t) {
          uint32_t col = t == 1 ? rgb(255, 240, 150) : (t == 0 ? rgb(255, 255, 230) : rgb(220, 150, 40));
          c.set(ox + sx * (i + 1), oy + sy * (t + 1), col);
          c.set(ox + sx * (t + 1), oy + sy * (i + 1), col);
        }
    }
    c.outline(kInk);
    rc |= save(p, c, "st_cursor2.png");
  }
  return rc;
}

}  // namespace art
