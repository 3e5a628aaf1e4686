// Walkers, part two: the rat, the shell creature, the turtle, the werewolf, the mole, the snake,
// the skeleton and the lizard.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {
namespace {

// A shaded limb from (x0, y0) to (x1, y1).

Pal darker(const Pal& p) { return Pal{p.md, p.dk, mix(p.dk, kInk, 120)}; }

// A two-step walk over cells 0..4 (0 stand, 1-2 one foot forward, 3-4 the other): the stride of each
// foot in -1..1.
double stride(int cell) {
  const double s[] = {0, 0.5, 1.0, -0.5, -1.0};
  return s[std::clamp(cell, 0, 4)];
}

}  // namespace

// An upright rat with big round ears, a pointed snout and a long bare tail.
void rat(Canvas& c, const Look& k) {
  double cx = k.body.cx() - 2, ground = k.body.b - 0.5, s = stride(k.cell);
  Pal fur = k.word == kBrown ? palOf(rgb(150, 110, 80)) : k.main;
  Pal pink = kFlesh, bellyP{mix(fur.lt, 0xFFFFFF, 150), mix(fur.lt, 0xFFFFFF, 90), fur.lt};
  // Tail: a long curve behind.
  for (int i = 0; i < 12; ++i) {
    double u = i / 11.0;
    double x = cx - 8 - u * 14, y = ground - 8 - std::sin(u * M_PI) * 12 + u * 4 + std::sin(u * 6 + k.cell) * 1.5;
    double x2 = cx - 8 - (u + 1.0 / 11) * 14;
    double y2 = ground - 8 - std::sin((u + 1.0 / 11) * M_PI) * 12 + (u + 1.0 / 11) * 4 + std::sin((u + 1.0 / 11) * 6 + k.cell) * 1.5;
    if (i < 11) thickLine(c, x, y, x2, y2, 1.6 - u, i % 3 == 0 ? pink.dk : pink.md);
  }
  // Legs and feet.
  for (int side : {-1, 1}) {
    double f = side * s * 5, lift = side * s > 0.6 ? 2 : 0;
    limb(c, cx + side * 3, ground - 14, cx + side * 3 + f, ground - 4 - lift, 2.8, side < 0 ? darker(fur) : fur);
    blob(c, cx + side * 3 + f + 3, ground - 2 - lift, 5, 2, pink, 0, 1, 1);
  }
  // Body: a pear.
  Mask b(c.w, c.h);
  b.ellipse(cx, ground - 22, 12, 13);
  b.ellipse(cx + 1, ground - 34, 9, 9);
  paint(c, b, fur, 0, 3, 2);
  blob(c, cx + 4, ground - 22, 6, 9, bellyP, 0, 1, 0);
  // Head with ears and snout, looking right.
  double hx = cx + 3, hy = k.body.t + 15;
  blob(c, hx - 8, hy - 8, 7, 7, fur, 0, 2, 1);
  blob(c, hx - 8, hy - 8, 4, 4, pink, 0, 1, 0);
  Mask h(c.w, c.h);
  h.ellipse(hx, hy, 10, 9);
  double sxs[] = {hx + 2, hx + 18, hx + 2};
  double sys[] = {hy - 5, hy + 4, hy + 8};
  h.poly(sxs, sys, 3);
  paint(c, h, fur, edgeOf(fur), 2, 2);
  blob(c, hx + 6, hy - 12, 6.5, 6.5, fur, edgeOf(fur), 2, 1);
  blob(c, hx + 6, hy - 12, 3.5, 3.5, pink, 0, 1, 0);
  blob(c, hx + 17, hy + 4, 2, 2, Pal{pink.lt, rgb(230, 90, 120), rgb(150, 50, 80)}, 0, 1, 0);
  c.fillRect(int(hx + 5), int(hy - 3), 2, 3, kInk);
  c.set(int(hx + 5), int(hy - 3), 0xFFFFFF);
  c.line(int(hx + 12), int(hy + 6), int(hx + 18), int(hy + 8), fur.lt);
  c.set(int(hx + 14), int(hy + 7), 0xFFFFFF);
  c.set(int(hx + 15), int(hy + 7), 0xFFFFFF);
  // Arms held up in front, claws ready.
  limb(c, cx + 6, ground - 32, cx + 13, ground - 26 + s, 2.2, fur);
  blob(c, cx + 14, ground - 25 + s, 2.5, 2.5, pink, 0, 1, 0);
}

// A hermit creature under a spiral shell: eyes on stalks, claws, legs scuttling.
void shellder(Canvas& c, const Look& k) {
  double a = k.loop();
  double ground = k.body.b - 0.5, cx = k.body.cx();
  Pal body = palOf(rgb(236, 130, 80));
  Pal shell = k.main;
  // Legs under the shell.
  for (int i = 0; i < 3; ++i) {
    double ph = a + i * 2.1, lx = cx - 4 + i * 8, sw = std::sin(ph) * 3;
    limb(c, lx, ground - 10, lx + 3 + sw, ground - 1 - std::max(0.0, std::cos(ph)) * 2, 1.5, darker(body));
  }
  // Shell: a cone of whorls narrowing to a tip at the upper left, the largest in front.
  double sx = cx - 3, sy = ground - 22 + std::sin(a) * 0.8;
  const double whorl[][4] = {{-17, -22, 3.5, 3}, {-13, -16, 6.5, 5.5}, {-8, -9, 11, 9}, {0, 0, 18, 14}};
  Mask sh(c.w, c.h);
  for (auto& w : whorl) {
    Mask m(c.w, c.h);
    m.ellipse(sx + w[0], sy + w[1], w[2], w[3]);
    paint(c, m, shell, edgeOf(shell), 2, 2);
    sh.ellipse(sx + w[0], sy + w[1], w[2], w[3]);
  }
  // Ridges across the big whorl and a pale lip round the opening.
  for (int i = 0; i < 3; ++i) {
    double u = -2.4 + i * 0.5;
    thickLine(c, sx + std::cos(u) * 6, sy + std::sin(u) * 5, sx + std::cos(u) * 16, sy + std::sin(u) * 12.5, 0.5, shell.dk);
  }
  blob(c, sx + 10, sy + 5, 7, 7, Pal{mix(shell.lt, 0xFFFFFF, 140), shell.lt, shell.md}, edgeOf(shell), 1, 1);
  blob(c, sx + 11, sy + 6, 4.5, 4.5, Pal{mix(shell.dk, kInk, 140), mix(shell.dk, kInk, 170), mix(shell.dk, kInk, 200)});
  // Soft body peeking out at the front with claws and stalked eyes.
  double bx = cx + 13, by = ground - 12;
  Mask b(c.w, c.h);
  b.ellipse(bx, by, 8, 7);
  paint(c, b, body, edgeOf(body), 2, 1);
  double open = (std::sin(a) + 1) * 0.5;
  for (int cl = 0; cl < 2; ++cl) {
    double cxx = bx + 8 + cl * 3, cyy = by + 2 + cl * 3;
    limb(c, bx + 2, by + 2, cxx - 2, cyy, 1.8, body);
    blob(c, cxx + 2, cyy - 1, 4, 3, body, edgeOf(body), 1, 1);
    double jxs[] = {cxx + 1, cxx + 8, cxx + 2}, jys[] = {cyy - 2, cyy - 1 - open * 3, cyy};
    Mask j(c.w, c.h);
    j.poly(jxs, jys, 3);
    paint(c, j, body, edgeOf(body), 1, 1);
  }
  for (int e = 0; e < 2; ++e) {
    double ex = bx + 1 + e * 5, ey = by - 13 + std::sin(a + e) * 1.5;
    thickLine(c, bx - 1 + e * 4, by - 4, ex, ey, 0.6, body.dk);
    blob(c, ex, ey, 2.6, 2.6, Pal{0xFFFFFF, 0xFFFFFF, rgb(200, 200, 220)}, 0, 1, 0);
    c.set(int(ex + 1), int(ey), kInk);
    c.set(int(ex + 1), int(ey + 1), kInk);
  }
}

// A turtle walking on four legs under a domed, plated shell.
void turtle(Canvas& c, const Look& k) {
  double s = stride(k.cell);
  double ground = k.body.b - 0.5, cx = k.body.cx() - 3;
  Pal skin = palOf(rgb(150, 190, 100)), shell = k.main;
  auto legs = [&](bool front) {
    for (int i = 0; i < 2; ++i) {
      double lx = cx + (i ? 12 : -13), sw = (i ? s : -s) * 3 * (front ? 1 : -1);
      Mask m(c.w, c.h);
      m.rect(lx - 3 + sw, ground - 9, 7, 9);
      paint(c, m, front ? skin : darker(skin), 0, 1, 1);
      c.fillRect(int(lx - 3 + sw), int(ground - 1), 7, 1, skin.dk);
    }
  };
  legs(false);
  // Head on a neck, at the front.
  double hx = k.body.r - 7, hy = ground - 13 + std::fabs(s);
  limb(c, cx + 14, ground - 9, hx - 3, hy + 1, 3.5, skin);
  blob(c, hx, hy, 6.5, 5.5, skin, edgeOf(skin), 2, 1);
  c.fillRect(int(hx + 1), int(hy - 3), 2, 3, kInk);
  c.set(int(hx + 1), int(hy - 3), 0xFFFFFF);
  c.line(int(hx + 2), int(hy + 2), int(hx + 6), int(hy + 2), skin.dk);
  // Shell: dome with a rim and plates.
  Mask d(c.w, c.h);
  d.ellipse(cx, ground - 9, 20, 17);
  Mask cut(c.w, c.h);
  cut.rect(0, ground - 8, c.w, 20);
  d.cut(cut);
  paint(c, d, shell, 0, 3, 2);
  for (int px : {-10, 0, 10}) {
    Mask pl(c.w, c.h);
    double xs[] = {cx + px - 4, cx + px + 4, cx + px + 6, cx + px + 3, cx + px - 3, cx + px - 6};
    double ys[] = {ground - 22 + std::abs(px) * 0.5, ground - 22 + std::abs(px) * 0.5, ground - 16, ground - 11,
                   ground - 11, ground - 16};
    pl.poly(xs, ys, 6);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (pl.in(x, y) && d.in(x, y)) c.set(x, y, !pl.in(x + 1, y + 1) ? shell.dk : !pl.in(x - 1, y - 1) ? shell.lt : mix(shell.md, shell.lt, 80));
  }
  Mask rim(c.w, c.h);
  rim.rect(cx - 21, ground - 10, 42, 3);
  paint(c, rim, Pal{mix(shell.lt, rgb(255, 240, 200), 120), mix(shell.md, rgb(240, 220, 170), 110), shell.dk},
        edgeOf(shell), 1, 1);
  legs(true);
}

// A hunched wolf-man with claws out; he rears up and crouches over the strip.
void werewolf(Canvas& c, const Look& k) {
  double t = k.t();
  double cx = k.body.cx() - 2, ground = k.body.b - 0.5, crouch = (1 - t) * 3;
  Pal fur = k.word == kBrown ? palOf(rgb(140, 96, 62)) : k.main;
  Pal pale{mix(fur.lt, 0xFFFFFF, 150), mix(fur.lt, 0xFFFFFF, 80), fur.lt};
  // Tail.
  Mask tail(c.w, c.h);
  double txs[] = {cx - 8, cx - 20, cx - 22, cx - 12};
  double tys[] = {ground - 22, ground - 32 + t * 4, ground - 26 + t * 4, ground - 16};
  tail.poly(txs, tys, 4);
  paint(c, tail, darker(fur), 0, 1, 1);
  // Legs: digitigrade.
  for (int side : {-1, 1}) {
    Pal p = side < 0 ? darker(fur) : fur;
    double hx = cx + side * 5, hy = ground - 20 + crouch;
    limb(c, hx, hy, hx + 5, hy + 9, 3.5, p);
    limb(c, hx + 5, hy + 9, hx + 1, ground - 3, 2.5, p);
    blob(c, hx + 4, ground - 2, 4.5, 2, p, 0, 1, 0);
  }
  // Torso leaning forward.
  double sy = k.body.t + 20 + crouch;
  Mask tor(c.w, c.h);
  double bxs[] = {cx - 10, cx + 6, cx + 12, cx + 8, cx - 7};
  double bys[] = {sy - 2, sy - 6, sy + 6, ground - 16 + crouch, ground - 17 + crouch};
  tor.poly(bxs, bys, 5);
  tor.ellipse(cx, sy + 2, 11, 8);
  paint(c, tor, fur, 0, 3, 2);
  blob(c, cx + 5, sy + 8, 5, 7, pale, 0, 1, 0);
  // Far arm.
  double reach = t * 5;
  limb(c, cx - 4, sy + 2, cx + 2, sy + 14 - reach, 3, darker(fur));
  // Head: muzzle forward, ears up.
  double hx = cx + 8, hy = sy - 8;
  for (int e = 0; e < 2; ++e) {
    double ex = hx - 5 + e * 5;
    double exs[] = {ex - 3, ex + 3, ex - 1}, eys[] = {hy - 3, hy - 3, hy - 13};
    Mask m(c.w, c.h);
    m.poly(exs, eys, 3);
    paint(c, m, fur, edgeOf(fur), 1, 1);
  }
  Mask h(c.w, c.h);
  h.ellipse(hx, hy, 8, 7);
  double mxs[] = {hx + 2, hx + 16, hx + 15, hx + 2};
  double mys[] = {hy - 2, hy + 1, hy + 5, hy + 6};
  h.poly(mxs, mys, 4);
  paint(c, h, fur, edgeOf(fur), 2, 2);
  c.fillRect(int(hx + 15), int(hy), 2, 2, kInk);
  c.fillRect(int(hx + 2), int(hy - 3), 3, 2, rgb(255, 220, 60));
  c.set(int(hx + 4), int(hy - 3), kInk);
  c.line(int(hx + 6), int(hy + 4), int(hx + 15), int(hy + 5), kInk);
  c.set(int(hx + 9), int(hy + 5), 0xFFFFFF);
  c.set(int(hx + 12), int(hy + 6), 0xFFFFFF);
  // Near arm with claws.
  double ax = cx + 14 + reach, ay = sy + 12 - reach * 1.6;
  limb(c, cx + 2, sy + 2, ax, ay, 3.2, fur);
  for (int i = -1; i <= 1; ++i) thickLine(c, ax + 1, ay + i * 2, ax + 5, ay + i * 2.5 + 1, 0.5, 0xFFFFF0);
}

// A mole in a miner's stance, big digging claws churning in front.
void mole(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx() - 3, ground = k.body.b - 0.5;
  Pal fur = k.main, pink = kFlesh;
  Pal dark{mix(fur.md, kInk, 90), mix(fur.dk, kInk, 110), mix(fur.dk, kInk, 170)};
  // Feet.
  for (int s : {-1, 1}) blob(c, cx + s * 7 + 2, ground - 2, 6, 2.5, pink, 0, 1, 1);
  // Round body.
  Mask b(c.w, c.h);
  b.ellipse(cx, ground - 20, 17, 18);
  paint(c, b, dark, 0, 3, 2);
  Pal pale{fur.lt, mix(fur.lt, fur.md, 128), fur.md};
  blob(c, cx + 3, ground - 11, 9, 7, pale, 0, 1, 0);
  blob(c, cx + 10, ground - 25, 7, 5.5, pale, 0, 1, 0);
  // Miner's helmet with a lamp.
  Pal hat = kGoldPal;
  Mask hm(c.w, c.h);
  hm.ellipse(cx + 1, ground - 34, 13, 9);
  Mask cut(c.w, c.h);
  cut.rect(0, ground - 33, c.w, 40);
  hm.cut(cut);
  hm.rect(cx - 14, ground - 34, 30, 2);
  paint(c, hm, hat, edgeOf(hat), 2, 1);
  blob(c, cx + 11, ground - 38, 3, 3, Pal{0xFFFFFF, rgb(255, 250, 200), rgb(250, 200, 80)}, edgeOf(hat), 1, 0);
  // Face: squinting eyes, pink nose forward.
  c.fillRect(int(cx + 5), int(ground - 29), 3, 1, kInk);
  c.fillRect(int(cx + 11), int(ground - 29), 3, 1, kInk);
  blob(c, cx + 17, ground - 25, 3.5, 3, Pal{pink.lt, rgb(240, 110, 140), rgb(170, 60, 90)}, 0, 1, 0);
  c.line(int(cx + 9), int(ground - 22), int(cx + 13), int(ground - 22), kInk);
  c.fillRect(int(cx + 10), int(ground - 21), 2, 2, 0xFFFFFF);
  // Claws: the two paws churn in turn at the body's front.
  for (int h = 0; h < 2; ++h) {
    double ph = a + h * M_PI;
    double hx = cx + 18 + std::cos(ph) * 3, hy = ground - 14 + std::sin(ph) * 4;
    limb(c, cx + 12, ground - 15, hx, hy, 2.6, h ? dark : darker(dark));
    blob(c, hx + 1, hy, 4.5, 4, pink, edgeOf(pink), 1, 1);
    for (int i = -1; i <= 1; ++i) thickLine(c, hx + 4, hy + i * 2.2, hx + 8, hy + i * 2.8 + 1, 0.7, 0xF4F0E4);
  }
}

// A coiled snake with its head raised, swaying and flicking its tongue.
void snake(Canvas& c, const Look& k) {
  double t = k.t();
  double cx = k.body.cx() - 3, ground = k.body.b - 0.5;
  Pal p = k.main, belly{rgb(255, 244, 200), rgb(236, 216, 150), rgb(190, 160, 100)};
  // Coils: three stacked rings.
  for (int i = 0; i < 3; ++i) {
    Mask m(c.w, c.h);
    double y = ground - 5 - i * 7, rx = 18 - i * 4;
    m.ellipse(cx, y, rx, 5.5);
    paint(c, m, p, edgeOf(p), 2, 2);
    for (int x = int(cx - rx + 3); x < int(cx + rx - 3); x += 5) c.set(x, int(y - 2), p.lt);
  }
  // Neck rising in an S, swaying with the cell.
  double sway = (t - 0.5) * 6;
  double x0 = cx + 4, y0 = ground - 19;
  double x1 = cx + 10 + sway * 0.5, y1 = ground - 30;
  double x2 = cx + 6 + sway, y2 = ground - 40;
  for (int i = 0; i <= 12; ++i) {
    double u = i / 12.0;
    double x = (1 - u) * (1 - u) * x0 + 2 * u * (1 - u) * x1 + u * u * x2;
    double y = (1 - u) * (1 - u) * y0 + 2 * u * (1 - u) * y1 + u * u * y2;
    Mask m(c.w, c.h);
    m.ellipse(x, y, 5, 4);
    paint(c, m, p, 0, 2, 1);
    c.set(int(x + 3), int(y), belly.md);
    c.set(int(x + 3), int(y + 1), belly.dk);
  }
  // Head: a flat wedge with eye, fang and tongue.
  double hx = x2 + 6, hy = y2 - 3;
  Mask h(c.w, c.h);
  double xs[] = {hx - 8, hx + 2, hx + 10, hx + 9, hx - 6};
  double ys[] = {hy - 4, hy - 6, hy - 1, hy + 3, hy + 4};
  h.poly(xs, ys, 5);
  paint(c, h, p, edgeOf(p), 2, 2);
  c.fillRect(int(hx + 1), int(hy - 3), 3, 2, rgb(255, 220, 60));
  c.set(int(hx + 2), int(hy - 3), kInk);
  c.set(int(hx + 2), int(hy - 2), kInk);
  if (k.cell % 2 == 0) {  // tongue out
    c.line(int(hx + 10), int(hy + 1), int(hx + 14), int(hy + 1), rgb(220, 40, 60));
    c.set(int(hx + 15), int(hy), rgb(220, 40, 60));
    c.set(int(hx + 15), int(hy + 2), rgb(220, 40, 60));
  }
  c.set(int(hx + 7), int(hy + 3), 0xFFFFFF);
}

// A skeleton with a notched sword and a round shield; the colour word tints bones and rags.
void skeleton(Canvas& c, const Look& k) {
  double t = k.t(), s = std::sin(t * M_PI);
  double cx = k.body.cx() - 3, ground = k.body.b - 0.5;
  Pal bone = k.word == kWhite ? kBonePal : Pal{mix(kBonePal.lt, k.main.lt, 40), mix(kBonePal.md, k.main.md, 50),
                                               mix(kBonePal.dk, k.main.dk, 90)};
  Pal rag = k.word == kWhite ? grey(110) : Pal{mix(k.main.md, kInk, 30), mix(k.main.dk, kInk, 40), mix(k.main.dk, kInk, 140)};
  // Legs: bones with knobbly joints.
  for (int side : {-1, 1}) {
    double f = side * (t - 0.5) * 8;
    Pal p = side < 0 ? darker(bone) : bone;
    limb(c, cx + side * 4, ground - 22, cx + side * 4 + f * 0.5, ground - 12, 1.5, p);
    limb(c, cx + side * 4 + f * 0.5, ground - 12, cx + side * 4 + f, ground - 2, 1.5, p);
    blob(c, cx + side * 4 + f * 0.5, ground - 12, 2.2, 2.2, p, 0, 1, 0);
    blob(c, cx + side * 4 + f + 2, ground - 1.5, 4, 1.8, p, 0, 1, 0);
  }
  // Pelvis and rag skirt.
  Mask sk(c.w, c.h);
  double kxs[] = {cx - 9, cx + 9, cx + 11, cx + 6, cx + 3, cx - 1, cx - 5, cx - 11};
  double kys[] = {ground - 27, ground - 27, ground - 17, ground - 20, ground - 16, ground - 20, ground - 16, ground - 18};
  sk.poly(kxs, kys, 8);
  paint(c, sk, rag, 0, 2, 1);
  // Spine and ribs.
  double sy = k.body.t + 22 + s;
  limb(c, cx, sy, cx, ground - 26, 1.5, bone);
  for (int r = 0; r < 3; ++r) {
    Mask rb(c.w, c.h);
    rb.ellipse(cx + 1, sy + 3 + r * 4, 8 - r, 1.8);
    paint(c, rb, bone, edgeOf(bone), 1, 1);
  }
  // Shield arm behind.
  double shx = cx - 10, shy = sy + 8;
  limb(c, cx - 4, sy + 1, shx + 2, shy, 1.4, darker(bone));
  Mask shd(c.w, c.h);
  shd.ellipse(shx, shy, 7, 9);
  paint(c, shd, rag, edgeOf(rag), 2, 2);
  blob(c, shx, shy, 2, 2, kGoldPal, 0, 1, 0);
  // Skull: round cranium, dark sockets with a glint, jaw.
  double hx = cx + 3, hy = k.body.t + 11 + s;
  Mask sku(c.w, c.h);
  sku.ellipse(hx, hy, 9, 8.5);
  sku.rect(hx - 2, hy + 4, 10, 6);
  paint(c, sku, bone, edgeOf(bone), 2, 2);
  for (double ex : {hx + 1, hx + 6.5}) {
    blob(c, ex, hy + 1, 2.3, 2.6, Pal{kInk, kInk, kInk});
    c.set(int(ex), int(hy + 1), rgb(255, 80, 80));
  }
  c.set(int(hx + 4), int(hy + 5), kInk);
  for (int x = int(hx - 1); x < int(hx + 8); x += 2) c.set(x, int(hy + 8), edgeOf(bone));
  // Sword arm: raised and swung down over the strip.
  double ang = -2.2 + t * 1.6;
  double ax = cx + 6, ay = sy + 1, hxx = ax + std::cos(ang + 0.8) * 9, hyy = ay + std::sin(ang + 0.8) * 9 + 4;
  limb(c, ax, ay, hxx, hyy, 1.4, bone);
  double bx = hxx + std::cos(ang) * 20, by = hyy + std::sin(ang) * 20;
  Pal steel{rgb(240, 244, 255), rgb(176, 182, 206), rgb(100, 106, 136)};
  limb(c, hxx, hyy, bx, by, 1.6, steel);
  thickLine(c, hxx - std::sin(ang) * 3, hyy + std::cos(ang) * 3, hxx + std::sin(ang) * 3, hyy - std::cos(ang) * 3,
            0.8, rgb(140, 90, 50));
  blob(c, hxx, hyy, 2, 2, bone, 0, 1, 0);
}

// An upright lizard warrior with a spear, tail swinging as it strides.
void lizard(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx() - 3, ground = k.body.b - 0.5;
  Pal sc = k.main, belly{rgb(255, 240, 200), rgb(236, 212, 160), rgb(186, 156, 110)};
  // Tail.
  for (int i = 0; i < 8; ++i) {
    double u = i / 7.0;
    blob(c, cx - 6 - u * 13, ground - 14 + u * 10 + std::sin(a + u * 2) * 2, 5 - u * 3, 4 - u * 2.5, darker(sc), 0, 1, 1);
  }
  // Legs.
  for (int side : {-1, 1}) {
    double f = std::sin(a + (side > 0 ? 0 : M_PI)) * 5;
    Pal p = side < 0 ? darker(sc) : sc;
    limb(c, cx + side * 3, ground - 18, cx + side * 3 + f + 2, ground - 10, 3, p);
    limb(c, cx + side * 3 + f + 2, ground - 10, cx + side * 3 + f, ground - 2, 2.2, p);
    blob(c, cx + side * 3 + f + 3, ground - 1.5, 4.5, 1.8, p, 0, 1, 0);
  }
  // Spear held upright behind the torso.
  double spx = cx + 12, bob = std::fabs(std::sin(a)) * 1.5;
  thickLine(c, spx, k.body.t - 8 + bob + 10, spx, ground - 2, 0.9, rgb(140, 92, 50));
  Mask tip(c.w, c.h);
  double txs[] = {spx - 3, spx, spx + 3}, tys[] = {k.body.t + 3 + bob, k.body.t - 6 + bob, k.body.t + 3 + bob};
  tip.poly(txs, tys, 3);
  paint(c, tip, Pal{rgb(240, 244, 255), rgb(176, 182, 206), rgb(100, 106, 136)}, 0, 1, 1);
  // Torso.
  double sy = k.body.t + 16 + bob;
  Mask tor(c.w, c.h);
  tor.ellipse(cx, sy + 8, 10, 13);
  paint(c, tor, sc, 0, 3, 2);
  blob(c, cx + 4, sy + 10, 5, 10, belly, 0, 1, 0);
  for (int r = 0; r < 4; ++r) c.line(int(cx + 1), int(sy + 4 + r * 4), int(cx + 7), int(sy + 4 + r * 4), belly.dk);
  // Head: a snout forward with a frill.
  double hx = cx + 5, hy = sy - 6;
  Mask fr(c.w, c.h);
  double fxs[] = {hx - 9, hx - 4, hx - 2, hx - 8}, fys[] = {hy - 8, hy - 9, hy + 4, hy + 6};
  fr.poly(fxs, fys, 4);
  paint(c, fr, Pal{rgb(255, 160, 120), rgb(230, 90, 70), rgb(150, 40, 40)}, 0, 1, 1);
  Mask h(c.w, c.h);
  h.ellipse(hx, hy, 7, 6);
  double mxs[] = {hx, hx + 13, hx + 13, hx}, mys[] = {hy - 4, hy - 1, hy + 4, hy + 5};
  h.poly(mxs, mys, 4);
  paint(c, h, sc, edgeOf(sc), 2, 2);
  c.fillRect(int(hx + 1), int(hy - 3), 3, 2, rgb(255, 230, 80));
  c.set(int(hx + 3), int(hy - 3), kInk);
  c.set(int(hx + 3), int(hy - 2), kInk);
  c.line(int(hx + 4), int(hy + 2), int(hx + 12), int(hy + 2), edgeOf(sc));
  c.set(int(hx + 11), int(hy - 1), kInk);
  // Arm gripping the spear.
  limb(c, cx + 2, sy + 2, spx - 1, sy + 8, 2.2, sc);
  blob(c, spx, sy + 8, 2.5, 2.5, sc, edgeOf(sc), 1, 0);
}

}  // namespace art::foe
