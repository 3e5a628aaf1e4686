// Walkers and hoppers, part one: slimes, the magic ball, the caterpillar, the pumpkin, the mushroom,
// the raccoon-pig, the penguin, the cat and the bomber.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {

// A slime drop filling its body box, squashed (cell 0) to stretched (last cell).
void slime(Canvas& c, const Look& k) {
  const double sxs[] = {1.14, 1.06, 1.0, 0.93, 0.86}, sys[] = {0.74, 0.86, 0.97, 1.07, 1.16};
  int i = std::clamp(k.cell * 4 / std::max(1, k.cells - 1), 0, 4);
  double f = k.body.w() / 40.0;  // 1 for the big slime
  double hw = k.body.w() / 2.0 * sxs[i], hh = k.body.h() * sys[i] * 0.94;
  double bottom = k.body.b - 0.5, cx = k.body.cx();
  double ryB = hh * 0.3, ryT = hh * 0.7, cy = bottom - ryB;
  std::vector<double> xs, ys;
  for (int s = 0; s < 48; ++s) {
    double a = M_PI + s * 2 * M_PI / 48, sn = std::sin(a), cs = std::cos(a);
    double y = sn < 0 ? cy + ryT * sn : cy + ryB * sn;
    double tip = std::pow(std::max(0.0, -sn), 14) * 5 * f;  // a little peak on top
    xs.push_back(cx + hw * cs + (sn < 0 ? tip * 0.4 : 0));
    ys.push_back(y - tip);
  }
  Mask m(c.w, c.h);
  m.poly(xs.data(), ys.data(), int(xs.size()));
  Pal p = k.main;
  paint(c, m, p, 0, int(3 * f + 0.5), int(2 * f + 0.5));
  // Inner glow low in the body and bubbles: it reads as jelly.
  Mask in(c.w, c.h);
  in.ellipse(cx + hw * 0.1, bottom - hh * 0.28, hw * 0.62, hh * 0.2);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (in.in(x, y) && m.in(x, y) && (x + y) % 2 == 0) c.set(x, y, mix(p.md, p.lt, 110));
  c.set(int(cx - hw * 0.5), int(bottom - hh * 0.35), p.lt);
  c.set(int(cx + hw * 0.6), int(bottom - hh * 0.5), p.lt);
  // Shine.
  Mask sh(c.w, c.h);
  sh.ellipse(cx - hw * 0.5, cy - ryT * 0.55, 2.6 * f, 4.2 * f);
  paint(c, sh, Pal{0xFFFFFF, 0xFFFFFF, mix(p.lt, 0xFFFFFF, 128)}, 0, 1, 0);
  // Face, looking right.
  double ey = cy - ryT * 0.2, ex = cx + hw * 0.18;
  int eh = std::max(2, int(std::lround(4 * f * (i == 0 ? 0.75 : 1.0))));
  int ew = f > 0.7 ? 2 : 1;
  uint32_t eyeCol = k.word == kBlack ? rgb(255, 90, 90) : kInk;  // ink vanishes on a black slime
  for (double dx : {0.0, hw * 0.42}) {
    int x = int(ex + dx), y = int(ey - eh / 2);
    c.fillRect(x, y, ew, eh, eyeCol);
    c.set(x, y, 0xFFFFFF);
  }
  if (f > 0.7) {
    int mx = int(ex + hw * 0.2), my = int(ey + eh / 2 + 3);
    c.fillRect(mx - 1, my, 4, 1, kInk);
    c.set(mx - 2, my - 1, kInk);
    c.set(mx + 3, my - 1, kInk);
    c.fillRect(int(ex - 3), int(ey + eh / 2 + 1), 2, 1, mix(p.md, rgb(255, 120, 150), 140));
  }
  if (k.boss) crown(c, cx + 1, cy - ryT - 5 * f * (i == 0 ? 0.2 : 1) + 2, 13, kGoldPal);
}

// A crystal ball on a little gold stand; between rests a swirl of light turns inside it.
void magicBall(Canvas& c, const Look& k) {
  double cx = k.body.cx(), bottom = k.body.b - 0.5;
  // Stand: a foot and a ring.
  Mask st(c.w, c.h);
  double xs[] = {cx - 9, cx + 9, cx + 6, cx - 6};
  double ys[] = {bottom, bottom, bottom - 5, bottom - 5};
  st.poly(xs, ys, 4);
  st.ellipse(cx, bottom - 6, 7, 2.5);
  paint(c, st, kGoldPal, 0, 1, 1);
  double r = k.body.w() / 2.0 - 1.5, cy = bottom - 6 - r + 2;
  Mask b(c.w, c.h);
  b.ellipse(cx, cy, r, r);
  Pal p = k.main;
  paint(c, b, Pal{p.lt, p.md, p.dk}, edgeOf(kGoldPal), 3, 2);
  // Swirl: two arms of light, turned by the cell; cell 0 is the calm one.
  double glow = k.cell == 0 ? 0.0 : 0.5 + 0.5 * std::sin(k.cell * M_PI / 4);
  double rot = k.cell * M_PI / 3;
  for (int arm = 0; arm < 2; ++arm)
    for (int s = 0; s < 14; ++s) {
      double t = s / 13.0, a = rot + arm * M_PI + t * 2.6, rr = t * r * 0.75;
      int x = int(cx + std::cos(a) * rr), y = int(cy + std::sin(a) * rr * 0.9);
      if (b.in(x, y)) c.set(x, y, mix(p.lt, 0xFFFFFF, int(100 + 120 * glow * (1 - t))));
    }
  Mask core(c.w, c.h);
  core.ellipse(cx, cy, 2 + 2 * glow, 2 + 2 * glow);
  paint(c, core, Pal{0xFFFFFF, mix(p.lt, 0xFFFFFF, 160), p.lt}, 0, 1, 0);
  c.fillRect(int(cx - r * 0.55), int(cy - r * 0.6), 2, 3, 0xFFFFFF);
  c.set(int(cx - r * 0.55) + 2, int(cy - r * 0.68), 0xFFFFFF);
  if (k.cell != 0) {  // sparkles around the ball
    double a = k.cell * 1.3;
    int sx = int(cx + std::cos(a) * (r + 1)), sy = int(cy + std::sin(a) * (r + 1));
    star(c, sx, sy, 2.5, 0.8, 4, 0, mix(p.lt, 0xFFFFFF, 180));
  }
}

// An inchworm: segments arch up in the middle as it gathers, flatten as it stretches.
void caterpillar(Canvas& c, const Look& k) {
  double t = k.t();  // 0 stretched .. 1 gathered
  const int n = 6;
  double left = k.body.l + 2 + t * 8, right = k.body.r - 6;
  double ground = k.body.b - 0.5;
  Pal p = k.main;
  Pal belly{mix(p.lt, rgb(255, 240, 200), 160), mix(p.md, rgb(240, 220, 170), 150), p.md};
  double xs[n], ys[n], rs[n];
  for (int i = 0; i < n; ++i) {
    double u = double(i) / (n - 1);
    xs[i] = left + (right - 6 - left) * u;
    double arch = std::sin(u * M_PI) * (3 + t * 10);
    rs[i] = 6.5;
    ys[i] = ground - rs[i] - arch;
  }
  // Legs under each segment.
  for (int i = 0; i < n - 1; ++i)
    if (ys[i] + rs[i] > ground - 5)
      for (int s : {-2, 2}) thickLine(c, xs[i] + s, ys[i] + 3, xs[i] + s + 1, ground - 0.5, 0.6, p.dk);
  for (int i = 0; i < n - 1; ++i) {
    Mask m(c.w, c.h);
    m.ellipse(xs[i], ys[i], rs[i], rs[i]);
    paint(c, m, i % 2 ? p : Pal{mix(p.lt, 0xFFFFFF, 40), mix(p.md, p.lt, 60), p.dk}, edgeOf(p), 2, 2);
    c.set(int(xs[i]), int(ys[i] - rs[i] + 2), belly.lt);  // a spot on top
    c.set(int(xs[i] + 1), int(ys[i] - rs[i] + 2), belly.lt);
  }
  // Head: bigger, with antennae and a face.
  double hx = right - 1, hy = ys[n - 1] - 2;
  Mask h(c.w, c.h);
  h.ellipse(hx, hy, 7.5, 7.5);
  paint(c, h, belly, edgeOf(p), 2, 2);
  thickLine(c, hx - 2, hy - 7, hx - 5, hy - 13 + t * 2, 0.5, kInk);
  thickLine(c, hx + 2, hy - 7, hx + 4, hy - 13 + t, 0.5, kInk);
  c.set(int(hx - 5), int(hy - 14 + t * 2), rgb(240, 80, 90));
  c.set(int(hx + 4), int(hy - 14 + t), rgb(240, 80, 90));
  dotEye(c, int(hx + 2), int(hy - 3), 3);
  c.fillRect(int(hx + 3), int(hy + 3), 3, 1, kInk);
  c.set(int(hx - 2), int(hy + 2), rgb(250, 150, 150));
}

// A jack-o'-lantern that bounces: squashed at cell 0, in the air at the last cell.
void pumpkin(Canvas& c, const Look& k) {
  double t = k.t();
  double lift = std::max(0.0, t - 0.5) * 2 * 7;  // off the ground in the last cells
  double sq = 1.0 - t;                           // squash amount
  double cx = k.body.cx(), ground = k.body.b - 0.5 - lift;
  double rx = k.body.w() / 2.0 * (0.92 + 0.1 * sq), ry = k.body.h() / 2.0 * (0.88 - 0.1 * sq + 0.06 * t);
  double cy = ground - ry;
  Pal p = k.word == kYellow ? palOf(rgb(246, 150, 40)) : k.main;
  // Ribs: overlapping ellipses, the middle one in front.
  for (int i : {-2, 2, -1, 1, 0}) {
    Mask m(c.w, c.h);
    double w = rx * (0.42 - 0.04 * std::abs(i));
    m.ellipse(cx + i * rx * 0.28, cy, w, ry * (1.0 - 0.05 * std::abs(i)));
    paint(c, m, i == 0 ? p : Pal{p.md, mix(p.md, p.dk, 110), p.dk}, edgeOf(p), 2, 2);
  }
  // Stem and a leaf.
  Pal stem = palOf(rgb(96, 150, 60));
  Mask s(c.w, c.h);
  double sxs[] = {cx - 2.5, cx + 2.5, cx + 5, cx + 1};
  double sys[] = {cy - ry + 2, cy - ry + 2, cy - ry - 7, cy - ry - 6};
  s.poly(sxs, sys, 4);
  paint(c, s, Pal{stem.lt, rgb(110, 84, 50), rgb(70, 50, 30)}, 0, 1, 1);
  Mask leaf(c.w, c.h);
  leaf.ellipse(cx - 6, cy - ry - 1, 5, 2.5);
  paint(c, leaf, stem, 0, 1, 1);
  // Carved face glowing from inside, looking right.
  // Holes are cut dark, lit from inside, so the face reads on an orange pumpkin too.
  uint32_t fire = rgb(255, 236, 120), fireDk = rgb(250, 150, 30), hole = rgb(70, 24, 16);
  auto carve = [&](const double* xs, const double* ys, int n) {
    Mask m(c.w, c.h);
    m.poly(xs, ys, n);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (m.in(x, y)) c.set(x, y, !m.in(x, y - 1) || !m.in(x - 1, y) ? hole : m.in(x, y + 2) ? fire : fireDk);
  };
  double ex = cx + rx * 0.05, ey = cy - ry * 0.22;
  for (double dx : {0.0, rx * 0.5}) {
    double txs[] = {ex + dx - 4.5, ex + dx + 4.5, ex + dx + 1};
    double tys[] = {ey + 3.5, ey + 3.5, ey - 5};
    carve(txs, tys, 3);
  }
  double my = cy + ry * 0.3 - sq * 1.5;
  double mxs[] = {ex - 6, ex + rx * 0.8, ex + rx * 0.62, ex + rx * 0.44, ex + rx * 0.3, ex + rx * 0.1, ex - 2};
  double mys[] = {my - 3.5, my - 3.5, my + 5, my + 1.5, my + 6, my + 1.5, my + 5};
  carve(mxs, mys, 7);
}

// A walking mushroom: a spotted cap over a pale stalk with a face; it bobs as it steps.
void mushroom(Canvas& c, const Look& k) {
  double t = k.t(), s = std::sin(t * M_PI);
  double cx = k.body.cx(), ground = k.body.b - 0.5;
  Pal stalk{rgb(255, 246, 226), rgb(240, 222, 190), rgb(196, 170, 136)};
  // Feet alternate.
  Pal foot = palOf(rgb(150, 110, 80));
  for (int side : {-1, 1}) {
    Mask f(c.w, c.h);
    double off = side * (5 + 3 * (side > 0 ? t : 1 - t));
    f.ellipse(cx + off + 1, ground - 2.5 - (side > 0 ? s * 2 : 0), 5, 3);
    paint(c, f, foot, 0, 1, 1);
  }
  double top = k.body.t + 1 + s * 2;  // cap top bobs down mid-step
  double capH = 25, capW = k.body.w() / 2.0 - 0.5;
  double stalkTop = top + capH - 6;
  Mask st(c.w, c.h);
  double sxs[] = {cx - 10, cx + 10, cx + 12, cx + 9, cx - 9, cx - 12};
  double sys[] = {stalkTop, stalkTop, ground - 14, ground - 4, ground - 4, ground - 14};
  st.poly(sxs, sys, 6);
  paint(c, st, stalk, 0, 3, 2);
  // Face on the stalk.
  double fy = stalkTop + 9;
  dotEye(c, int(cx + 2), int(fy), 4);
  dotEye(c, int(cx + 8), int(fy), 4);
  c.fillRect(int(cx + 4), int(fy + 7), 3, 1, kInk);
  c.fillRect(int(cx - 2), int(fy + 5), 2, 1, rgb(250, 150, 150));
  c.fillRect(int(cx + 10), int(fy + 5), 2, 1, rgb(250, 150, 150));
  // Cap: a dome with a rolled rim.
  Mask cap(c.w, c.h);
  cap.ellipse(cx, top + capH * 0.62, capW, capH * 0.62);
  Mask under(c.w, c.h);
  under.rect(0, top + capH * 0.78, c.w, c.h);
  cap.cut(under);
  cap.ellipse(cx, top + capH * 0.78, capW - 1, 3.5);
  paint(c, cap, k.main, 0, 3, 2);
  Mask rim(c.w, c.h);
  rim.ellipse(cx, top + capH * 0.8, capW - 4, 2.2);
  paint(c, rim, Pal{stalk.md, stalk.dk, mix(stalk.dk, kInk, 80)}, 0, 1, 0);
  // Spots.
  const double spots[][3] = {{-12, 6, 4}, {3, 3, 5}, {15, 10, 3.5}, {-4, 14, 3}, {-20, 14, 2.5}};
  for (auto& sp : spots) {
    Mask d(c.w, c.h);
    d.ellipse(cx + sp[0], top + sp[1], sp[2], sp[2] * 0.8);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (d.in(x, y) && cap.in(x, y)) c.set(x, y, d.in(x + 1, y + 1) ? rgb(255, 252, 240) : stalk.dk);
  }
}

// The raccoon-pig: a round pig with a raccoon's mask, ringed tail and pointed ears; a trotting cycle.
void tanukiPig(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx() - 2, ground = k.body.b - 0.5, bob = std::fabs(std::sin(a)) * 2;
  Pal fur = k.main, belly{rgb(255, 244, 226), rgb(240, 222, 196), rgb(196, 170, 140)};
  Pal hoof = palOf(rgb(90, 70, 70));
  // Ringed tail behind.
  double tx = k.body.l + 4, ty = ground - 22 - bob;
  for (int i = 0; i < 4; ++i) {
    Mask m(c.w, c.h);
    m.ellipse(tx + i * 2.5, ty - i * 2 + std::sin(a + i) * 1.5, 4.5, 4);
    paint(c, m, i % 2 ? fur : Pal{fur.dk, mix(fur.dk, kInk, 90), mix(fur.dk, kInk, 170)}, 0, 1, 1);
  }
  // Legs: far pair darker, near pair in front.
  for (int pass = 0; pass < 2; ++pass)
    for (int leg = 0; leg < 2; ++leg) {
      double ph = a + leg * M_PI + pass * M_PI;
      double lx = cx + (leg ? 10 : -9) + std::sin(ph) * 3, lift = std::max(0.0, std::cos(ph)) * 3;
      Mask m(c.w, c.h);
      m.rect(lx - 2.5, ground - 12 - lift, 5, 11);
      paint(c, m, pass == 0 ? Pal{fur.md, fur.dk, fur.dk} : fur, 0, 1, 1);
      c.fillRect(int(lx - 2.5 + 0.5), int(ground - 2 - lift), 5, 2, hoof.dk);
    }
  // Body.
  double by = ground - 19 - bob;
  Mask body(c.w, c.h);
  body.ellipse(cx, by, 19, 13);
  paint(c, body, fur, 0, 3, 2);
  Mask bel(c.w, c.h);
  bel.ellipse(cx + 2, by + 6, 13, 6);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (bel.in(x, y) && body.in(x, y)) c.set(x, y, body.in(x + 1, y + 2) ? belly.md : belly.dk);
  // Head with ears, mask and snout.
  double hx = cx + 16, hy = by - 8;
  for (int e = 0; e < 2; ++e) {
    double ex = hx - 6 + e * 8;
    double xs[] = {ex - 4, ex + 4, ex - 1};
    double ys[] = {hy - 6, hy - 6, hy - 15};
    Mask m(c.w, c.h);
    m.poly(xs, ys, 3);
    paint(c, m, fur, 0, 1, 1);
    c.set(int(ex - 1), int(hy - 10), kFlesh.md);
    c.set(int(ex - 1), int(hy - 9), kFlesh.md);
  }
  Mask head(c.w, c.h);
  head.ellipse(hx, hy, 11, 9.5);
  paint(c, head, fur, edgeOf(fur), 2, 2);
  // Raccoon mask: a dark band over the eyes.
  Mask band(c.w, c.h);
  band.ellipse(hx + 1, hy - 1, 10, 3.5);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (band.in(x, y) && head.in(x, y)) c.set(x, y, mix(fur.dk, kInk, 150));
  c.fillRect(int(hx - 2), int(hy - 3), 2, 3, 0xFFFFFF);
  c.fillRect(int(hx + 5), int(hy - 3), 2, 3, 0xFFFFFF);
  c.set(int(hx - 1), int(hy - 2), kInk);
  c.set(int(hx + 6), int(hy - 2), kInk);
  Mask snout(c.w, c.h);
  snout.ellipse(hx + 9, hy + 4, 5, 3.8);
  paint(c, snout, kFlesh, edgeOf(kFlesh), 1, 1);
  c.set(int(hx + 8), int(hy + 4), kFlesh.dk);
  c.set(int(hx + 11), int(hy + 4), kFlesh.dk);
}

// A waddling penguin; the colour word tints its back, and it tips side to side.
void penguin(Canvas& c, const Look& k) {
  double t = k.t(), tilt = (t - 0.5) * 0.18;
  double cx = k.body.cx() + 1, ground = k.body.b - 0.5;
  Pal back = k.word == kGrey ? grey(90) : Pal{mix(k.main.md, 0xFFFFFF, 30), mix(k.main.md, kInk, 90),
                                              mix(k.main.dk, kInk, 150)};
  Pal belly{0xFFFFFF, rgb(232, 236, 246), rgb(180, 188, 212)};
  Pal orange = palOf(rgb(250, 160, 40));
  // Feet.
  for (int s : {-1, 1}) {
    Mask f(c.w, c.h);
    double lift = (s < 0 ? t : 1 - t) * 2;
    f.ellipse(cx + s * 5 + 3, ground - 1.5 - lift, 5, 2);
    paint(c, f, orange, 0, 1, 0);
  }
  double top = k.body.t - 1, h = ground - 2 - top;
  auto at = [&](double x, double y) {  // tilt about the feet
    double dy = y - ground;
    return std::pair{cx + (x - cx) + dy * -tilt, y};
  };
  std::vector<double> xs, ys;
  for (int s = 0; s < 40; ++s) {
    double a = s * 2 * M_PI / 40, r = h / 2;
    double x = cx + std::cos(a) * (13 - 3 * std::max(0.0, -std::sin(a))), y = top + r + std::sin(a) * r;
    auto [px, py] = at(x, y);
    xs.push_back(px);
    ys.push_back(py);
  }
  Mask body(c.w, c.h);
  body.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, body, back, 0, 3, 2);
  Mask bel(c.w, c.h);
  {
    std::vector<double> bx, by;
    for (int s = 0; s < 30; ++s) {
      double a = s * 2 * M_PI / 30;
      auto [px, py] = at(cx + 4 + std::cos(a) * 8.5, top + h * 0.6 + std::sin(a) * h * 0.36);
      bx.push_back(px);
      by.push_back(py);
    }
    bel.poly(bx.data(), by.data(), int(bx.size()));
    Mask face(c.w, c.h);
    auto [fx, fy] = at(cx + 5, top + 11);
    face.ellipse(fx, fy, 7, 6);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (face.in(x, y)) bel.m.set(x, y, 1);
  }
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (bel.in(x, y) && body.in(x, y))
        c.set(x, y, !bel.in(x + 1, y + 2) || !body.in(x + 2, y + 1) ? belly.dk : !bel.in(x - 1, y - 1) ? belly.lt : belly.md);
  // Flipper: swings out on the far side of the tilt.
  auto [sx, sy] = at(cx - 4, top + h * 0.45);
  double fa = 1.9 + (t - 0.5) * 0.8;
  Mask fl(c.w, c.h);
  fl.line(sx, sy, sx + std::cos(fa) * 12, sy + std::sin(fa) * 12, 2.8);
  paint(c, fl, back, edgeOf(back), 1, 1);
  // Eye and beak.
  auto [ex, ey] = at(cx + 6, top + 9);
  dotEye(c, int(ex), int(ey), 3);
  auto [bx, by] = at(cx + 11, top + 12);
  double bxs[] = {bx - 1, bx + 7, bx - 1}, bys[] = {by - 2, by + 0.5, by + 2.5};
  Mask bk(c.w, c.h);
  bk.poly(bxs, bys, 3);
  paint(c, bk, orange, 0, 1, 1);
  c.fillRect(int(ex - 4), int(ey + 4), 2, 1, rgb(250, 150, 160));
}

// A running cat, stretched flat to the ground in a five-cell gallop.
void cat(Canvas& c, const Look& k) {
  double a = k.loop();
  double ground = k.body.b - 0.5, bob = std::sin(a) * 1.5;
  Pal fur = k.main, pale = Pal{mix(fur.lt, 0xFFFFFF, 140), mix(fur.lt, 0xFFFFFF, 100), fur.md};
  double bx0 = k.body.l + 10, bx1 = k.body.r - 16, by = ground - 13 + bob;
  double stretch = std::cos(a) * 3;
  // Tail curling up behind.
  thickLine(c, bx0, by - 2, bx0 - 5, by - 9 + std::sin(a) * 2, 2.0, fur.dk);
  thickLine(c, bx0 - 5, by - 9 + std::sin(a) * 2, bx0 - 3, by - 16 + std::sin(a + 1) * 2, 2.0, fur.dk);
  // Legs: a gallop, front and hind pairs.
  auto leg = [&](double hx, double hy, double ph, const Pal& pl) {
    double sw = std::sin(ph) * 7, lift = std::max(0.0, std::cos(ph)) * 4;
    double kx = hx + sw * 0.5, ky = hy + 5;
    thickLine(c, hx, hy, kx, ky, 2.2, pl.md);
    thickLine(c, kx, ky, hx + sw, ground - 1 - lift, 1.6, pl.md);
    c.fillRect(int(hx + sw) - 1, int(ground - 2 - lift), 4, 2, pl.lt);
  };
  leg(bx0 + 2 - stretch, by + 3, a + 0.6, Pal{fur.md, fur.dk, fur.dk});
  leg(bx1 - 2 + stretch, by + 3, a + 2.6, Pal{fur.md, fur.dk, fur.dk});
  Mask body(c.w, c.h);
  body.ellipse((bx0 + bx1) / 2, by, (bx1 - bx0) / 2 + 6 + stretch * 0.5, 7);
  paint(c, body, fur, 0, 2, 2);
  for (int i = 0; i < 3; ++i)  // stripes
    thickLine(c, bx0 + 8 + i * 7, by - 6, bx0 + 6 + i * 7, by - 2, 0.6, fur.dk);
  leg(bx0 - stretch, by + 3, a, fur);
  leg(bx1 + stretch, by + 3, a + 2, fur);
  // Head with ears.
  double hx = bx1 + 8 + stretch, hy = by - 7;
  for (int e = 0; e < 2; ++e) {
    double ex = hx - 4 + e * 7;
    double xs[] = {ex - 3.5, ex + 3.5, ex + 0.5}, ys[] = {hy - 3, hy - 3, hy - 11};
    Mask m(c.w, c.h);
    m.poly(xs, ys, 3);
    paint(c, m, fur, 0, 1, 1);
    c.set(int(ex), int(hy - 6), kFlesh.md);
  }
  Mask head(c.w, c.h);
  head.ellipse(hx, hy, 8, 7);
  paint(c, head, fur, edgeOf(fur), 2, 2);
  Mask muzzle(c.w, c.h);
  muzzle.ellipse(hx + 4, hy + 3, 4, 2.8);
  paint(c, muzzle, pale, 0, 1, 0);
  c.fillRect(int(hx + 2), int(hy - 3), 2, 3, rgb(250, 230, 90));
  c.set(int(hx + 3), int(hy - 3), kInk);
  c.set(int(hx + 3), int(hy - 2), kInk);
  c.set(int(hx + 7), int(hy + 2), kFlesh.dk);
  c.line(int(hx + 9), int(hy + 3), int(hx + 13), int(hy + 2), pale.lt);
}

// A walking bomb with a sparking fuse and little boots.
void bomber(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx(), ground = k.body.b - 0.5, bob = std::fabs(std::sin(a)) * 2;
  Pal boot = palOf(rgb(150, 96, 56));
  for (int s : {0, 1}) {
    double ph = a + s * M_PI, fx = cx - 6 + s * 12 + std::sin(ph) * 4, lift = std::max(0.0, std::cos(ph)) * 3;
    Mask f(c.w, c.h);
    f.ellipse(fx + 2, ground - 3 - lift, 6, 3.5);
    paint(c, f, boot, 0, 1, 1);
  }
  double r = k.body.w() / 2.0 - 2, cy = ground - 5 - r - bob;
  Pal p = k.main;
  Pal shell{mix(p.lt, kInk, 60), mix(p.md, kInk, 110), mix(p.dk, kInk, 150)};  // a dark metal ball
  Mask b(c.w, c.h);
  b.ellipse(cx, cy, r, r);
  paint(c, b, shell, 0, 4, 3);
  c.fillRect(int(cx - r * 0.55), int(cy - r * 0.6), 3, 2, mix(p.lt, 0xFFFFFF, 120));
  c.set(int(cx - r * 0.65), int(cy - r * 0.35), mix(p.lt, 0xFFFFFF, 120));
  // Cap and fuse.
  Mask cap(c.w, c.h);
  cap.rect(cx - 4, cy - r - 3, 8, 5);
  paint(c, cap, grey(170), 0, 1, 1);
  double fx = cx + 2, fy = cy - r - 3;
  double tx = fx + 5 + std::sin(a) * 1.5, ty = fy - 8;
  thickLine(c, fx, fy, fx + 2, fy - 5, 0.7, rgb(210, 180, 130));
  thickLine(c, fx + 2, fy - 5, tx, ty, 0.7, rgb(210, 180, 130));
  star(c, tx, ty, 4 + (k.cell % 2) * 1.5, 1.5, 4 + (k.cell % 2) * 2, k.cell * 0.4, rgb(255, 200, 60));
  star(c, tx, ty, 2, 0.8, 4, 0.8, 0xFFFFF0);
  // Angry face.
  double ex = cx + r * 0.2, ey = cy - 1;
  for (double dx : {0.0, r * 0.5}) {
    Mask w(c.w, c.h);
    w.ellipse(ex + dx, ey, 3, 3.5);
    paint(c, w, Pal{0xFFFFFF, 0xFFFFFF, rgb(200, 200, 220)}, 0, 1, 0);
    c.fillRect(int(ex + dx), int(ey - 1), 2, 3, kInk);
    thickLine(c, ex + dx - 3, ey - 5 + (dx > 0 ? 1 : 0), ex + dx + 3, ey - 4 + (dx > 0 ? -1 : 1), 0.6, kInk);
  }
  c.fillRect(int(ex + 1), int(ey + 6), int(r * 0.45), 2, kInk);
}

}  // namespace art::foe
