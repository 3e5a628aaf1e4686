// Big foes, part two: the elemental guardians, the turtle boss, the butterfly, the second witch and
// the shadow.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {
namespace {

// A hooded figure whose robe trails into a wisp instead of legs: hood top at (cx, top), the wisp
// ending at bottom; the tail sways with phase a.
void wraith(Canvas& c, double cx, double top, double bottom, double a, const Pal& robe, double width) {
  // A centre line that curls back towards the tail tip, and a half-width that swells to the
  // shoulders and tapers to a point.
  auto centre = [&](double u) { return cx - u * u * width * 0.9 + std::sin(a + u * 5) * u * 3; };
  auto half = [&](double u) { return width * (u < 0.18 ? 0.45 + u * 3 : std::max(0.06, 1.0 - (u - 0.18) * 1.15)); };
  std::vector<double> xs, ys;
  const int n = 16;
  for (int i = 0; i <= n; ++i) {
    double u = double(i) / n;
    xs.push_back(centre(u) + half(u) * 0.85);
    ys.push_back(top + (bottom - top) * u);
  }
  for (int i = n; i >= 0; --i) {
    double u = double(i) / n;
    xs.push_back(centre(u) - half(u));
    ys.push_back(top + (bottom - top) * u);
  }
  Mask m(c.w, c.h);
  m.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, m, robe, 0, 3, 2);
  // Folds down the robe.
  for (int f = 0; f < 2; ++f)
    for (int i = 4; i < n - 2; ++i) {
      double u = double(i) / n, u2 = double(i + 1) / n;
      double o = f ? 0.35 : -0.4;
      thickLine(c, centre(u) + half(u) * o, top + (bottom - top) * u, centre(u2) + half(u2) * o,
                top + (bottom - top) * u2, 0.5, f ? robe.lt : robe.dk);
    }
}

}  // namespace

// An elemental guardian: a hooded spirit of water, earth, wind or fire holding out an orb of its
// element, with its element swirling about it.
void guardian(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx() - 4, top = k.body.t + 8, bottom = k.body.b - 2;
  Pal robe = k.main;
  Pal el = robe;
  if (k.word == kEarth) robe = palOf(rgb(150, 110, 70));
  // Element behind the figure.
  if (k.word == kFire) {
    fireBody(c, cx - 4, top + 14, 11, -M_PI / 2 - 0.4, k.cell, flameOf(kRed));
  } else if (k.word == kWind) {
    for (int i = 0; i < 3; ++i) {
      double r = 20 + i * 7;
      for (int s = 0; s < 26; ++s) {
        double u = a + i * 2 + s * 0.09;
        int x = int(cx + std::cos(u) * r), y = int(top + 40 + std::sin(u) * r * 0.4);
        c.set(x, y, s > 18 ? el.lt : el.md);
        c.set(x, y + 1, el.dk);
      }
    }
  } else if (k.word == kWater) {
    for (int i = 0; i < 5; ++i) {
      double u = a + i * 1.25;
      blob(c, cx + std::cos(u) * 26, top + 40 + std::sin(u) * 10, 2.5, 3.5, Pal{0xFFFFFF, el.lt, el.md}, 0, 1, 1);
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      double u = a + i * M_PI / 2;
      polyPaint(c, {cx + std::cos(u) * 26 - 4, top + 46 + std::sin(u) * 8 - 2, cx + std::cos(u) * 26 + 3,
                    top + 46 + std::sin(u) * 8 - 4, cx + std::cos(u) * 26 + 4, top + 46 + std::sin(u) * 8 + 3,
                    cx + std::cos(u) * 26 - 3, top + 46 + std::sin(u) * 8 + 4},
                palOf(rgb(140, 110, 80)), 0, 2, 1);
    }
  }
  wraith(c, cx, top, bottom, a, robe, 20);
  // Gold mantle over the shoulders.
  polyPaint(c, {cx - 16, top + 22, cx + 16, top + 20, cx + 14, top + 27, cx + 2, top + 30, cx - 14, top + 28}, kGoldPal,
            edgeOf(kGoldPal), 2, 1);
  blob(c, cx + 2, top + 26, 3, 3, Pal{mix(el.lt, 0xFFFFFF, 160), el.lt, el.md}, edgeOf(kGoldPal), 1, 1);
  // Hood opening: a dark face with glowing eyes.
  blob(c, cx + 5, top + 12, 8, 9, Pal{mix(robe.dk, kInk, 120), mix(robe.dk, kInk, 170), mix(robe.dk, kInk, 200)});
  uint32_t eyeC = k.word == kFire ? rgb(255, 240, 120) : mix(el.lt, 0xFFFFFF, 160);
  c.fillRect(int(cx + 5), int(top + 10), 3, 2, eyeC);
  c.fillRect(int(cx + 10), int(top + 10), 2, 2, eyeC);
  // Hood point with a gold crest.
  polyPaint(c, {cx - 8, top + 6, cx + 2, top - 4, cx - 12, top - 6}, robe, edgeOf(robe), 2, 1);
  polyPaint(c, {cx + 3, top + 2, cx + 9, top + 2, cx + 6, top - 6}, kGoldPal, edgeOf(kGoldPal), 1, 1);
  // Arm out to the front, orb at the hand.
  double hx = cx + 32, hy = k.body.t + 43 + std::sin(a) * 1.5;
  limb(c, cx + 6, top + 24, hx - 5, hy, 4, robe);
  blob(c, hx - 5, hy, 3, 3, kGoldPal, edgeOf(kGoldPal), 1, 1);
  Pal orb = k.word == kFire ? palOf(rgb(255, 150, 40)) : k.word == kEarth ? palOf(rgb(120, 200, 90)) : el;
  blob(c, hx, hy, 6, 6, Pal{mix(orb.lt, 0xFFFFFF, 160), orb.lt, orb.md}, edgeOf(orb), 2, 2);
  c.fillRect(int(hx - 3), int(hy - 3), 2, 2, 0xFFFFFF);
  star(c, hx, hy, 9 + std::sin(a) * 2, 1.5, 4, a * 0.3, mix(orb.lt, 0xFFFFFF, 200));
}

// The turtle boss: a great spiked shell, horned head, heavy legs walking in two phases.
void turtleBoss(Canvas& c, const Look& k) {
  const double strides[] = {0, 0.5, 1.0, -0.5, -1.0};
  double s = strides[std::clamp(k.cell, 0, 4)];
  Pal skin = palOf(rgb(120, 170, 90)), shell = palOf(rgb(150, 70, 60)), spike{rgb(255, 250, 236), rgb(222, 214, 190), rgb(150, 140, 120)};
  Pal rim = kGoldPal;
  double ground = k.body.b - 0.5, cx = k.body.cx() - 6;
  auto legs = [&](bool front) {
    for (int i = 0; i < 2; ++i) {
      double lx = cx + (i ? 20 : -22), sw = (i ? s : -s) * 4 * (front ? 1 : -1);
      Pal p = front ? skin : Pal{skin.md, skin.dk, edgeOf(skin)};
      polyPaint(c, {lx - 6 + sw, ground - 16, lx + 6 + sw, ground - 16, lx + 7 + sw, ground, lx - 7 + sw, ground}, p, edgeOf(skin), 2, 1);
      for (int cl = 0; cl < 3; ++cl) c.fillRect(int(lx - 6 + sw + cl * 5), int(ground - 2), 3, 2, spike.md);
    }
  };
  legs(false);
  // Head: horned, beak, angry eye.
  double hx = k.body.r - 10, hy = ground - 26 + std::fabs(s) * 1.5;
  limb(c, cx + 26, ground - 18, hx - 6, hy + 2, 6, skin);
  blob(c, hx, hy, 11, 9, skin, edgeOf(skin), 3, 2);
  polyPaint(c, {hx + 5, hy - 2, hx + 14, hy + 2, hx + 6, hy + 6}, palOf(rgb(230, 190, 90)), 0, 1, 1);
  polyPaint(c, {hx - 6, hy - 6, hx - 1, hy - 8, hx - 10, hy - 18}, spike, edgeOf(spike), 1, 1);
  polyPaint(c, {hx + 1, hy - 8, hx + 5, hy - 7, hx + 1, hy - 17}, spike, edgeOf(spike), 1, 1);
  c.fillRect(int(hx + 1), int(hy - 3), 3, 3, rgb(255, 220, 60));
  c.fillRect(int(hx + 2), int(hy - 3), 1, 3, kInk);
  c.line(int(hx - 2), int(hy - 5), int(hx + 5), int(hy - 4), kInk);
  // Shell dome with spikes and plates.
  Mask d(c.w, c.h);
  d.ellipse(cx, ground - 14, 36, 34);
  Mask cut(c.w, c.h);
  cut.rect(0, ground - 13, c.w, 40);
  d.cut(cut);
  for (int i = 0; i < 5; ++i) {  // spikes along the ridge
    double u = M_PI + (i + 0.5) * M_PI / 5;
    double bx = cx + std::cos(u) * 33, by = ground - 14 + std::sin(u) * 31;
    double tx = cx + std::cos(u) * 44, ty = ground - 14 + std::sin(u) * 42;
    polyPaint(c, {bx + std::sin(u) * 5, by - std::cos(u) * 5, tx, ty, bx - std::sin(u) * 5, by + std::cos(u) * 5}, spike, edgeOf(spike), 2, 1);
  }
  paint(c, d, shell, 0, 4, 3);
  for (int px : {-18, 0, 18}) {
    double py = ground - 30 - (px == 0 ? 8 : 0);
    Mask pl(c.w, c.h);
    double xs[] = {px + cx - 8, px + cx + 8, px + cx + 11, px + cx + 6, px + cx - 6, px + cx - 11};
    double ys[] = {py - 8, py - 8, py, py + 8, py + 8, py};
    pl.poly(xs, ys, 6);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (pl.in(x, y) && d.in(x, y)) c.set(x, y, !pl.in(x + 1, y + 1) ? shell.dk : !pl.in(x - 1, y - 1) ? shell.lt : mix(shell.md, shell.lt, 70));
  }
  polyPaint(c, {cx - 37, ground - 17, cx + 37, ground - 17, cx + 35, ground - 11, cx - 35, ground - 11}, rim, edgeOf(rim), 1, 1);
  legs(true);
}

// A great butterfly seen from the front: wings beat from wide open (cell 0) to raised and narrow.
void butterfly(Canvas& c, const Look& k) {
  double t = k.t();
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0 + 2;
  Pal upper = palOf(rgb(200, 90, 220)), lower = palOf(rgb(110, 80, 220));
  double spread = 1.0 - t * 0.75;  // horizontal squeeze of the wings
  for (int side : {-1, 1}) {
    auto wing = [&](double r0, double ang, double len, double wd, const Pal& p, int spots) {
      double dx = std::cos(ang) * side * spread, dy = std::sin(ang);
      double ex = cx + side * 2 + dx * len, ey = cy + r0 + dy * len;
      Mask m(c.w, c.h);
      for (int s = 0; s <= 10; ++s) {
        double u = s / 10.0;
        m.ellipse(cx + side * 2 + dx * len * u, cy + r0 + dy * len * u, std::max(1.5, wd * std::sin(u * M_PI) * spread + 1.5),
                  std::max(1.5, wd * std::sin(u * M_PI)));
      }
      paint(c, m, p, edgeOf(p), 3, 2);
      for (int i = 0; i < spots; ++i) {  // eye spots
        double u = 0.55 + i * 0.2;
        double sx = cx + side * 2 + dx * len * u, sy = cy + r0 + dy * len * u;
        blob(c, sx, sy, 3.5 * spread + 1, 3.5, Pal{rgb(255, 240, 140), rgb(250, 200, 60), rgb(200, 120, 40)});
        blob(c, sx, sy, 1.5 * spread + 0.5, 1.5, Pal{kInk, kInk, kInk});
      }
      c.set(int(ex), int(ey), p.lt);
    };
    wing(-2, -0.55 - t * 0.6, 30, 11, upper, 1);
    wing(4, 0.55 + t * 0.2, 22, 8, lower, 1);
  }
  // Body and head with feelers.
  Pal body{rgb(110, 96, 140), rgb(64, 54, 90), rgb(36, 28, 56)};
  blob(c, cx, cy + 6, 3.5, 14, body, 0, 2, 1);
  blob(c, cx, cy - 10, 5, 5, body, edgeOf(body), 2, 1);
  thickLine(c, cx - 2, cy - 14, cx - 7, cy - 24, 0.5, kInk);
  thickLine(c, cx + 2, cy - 14, cx + 7, cy - 24, 0.5, kInk);
  blob(c, cx - 7, cy - 24, 1.5, 1.5, upper);
  blob(c, cx + 7, cy - 24, 1.5, 1.5, upper);
  c.fillRect(int(cx - 3), int(cy - 11), 2, 2, rgb(255, 80, 120));
  c.fillRect(int(cx + 2), int(cy - 11), 2, 2, rgb(255, 80, 120));
}

// The witch queen floats with an orb raised over her head; cells 0-4 are her hover, cells 5-8 her
// vanishing into sparks (played forwards to leave, backwards to return).
void witch2(Canvas& c, const Look& k) {
  int cell = k.cell;
  double fade = cell >= 5 ? (cell - 4) / 4.0 : 0.0;  // 0.25 .. 1 while vanishing
  double a = cell < 5 ? cell * 2 * M_PI / 5 : 0;
  double cx = k.body.cx() - 2, bob = std::sin(a) * 1.5;
  double top = k.body.t - 22 + bob, bottom = k.body.b - 1 + bob;
  Canvas fig(c.w, c.h, kKey);
  Pal dress{rgb(200, 70, 110), rgb(130, 30, 70), rgb(70, 14, 44)};
  Pal hat{rgb(90, 70, 110), rgb(50, 36, 70), rgb(28, 18, 44)};
  Pal hair{0xFFFFFF, rgb(220, 222, 240), rgb(150, 150, 190)};
  Pal skin{rgb(255, 236, 226), rgb(240, 206, 196), rgb(196, 150, 150)};
  Pal cape{rgb(80, 60, 120), rgb(46, 30, 84), rgb(24, 14, 50)};
  // Cape flowing behind.
  polyPaint(fig, {cx - 4, top + 34, cx - 20 + std::sin(a) * 2, bottom - 6, cx - 10, bottom - 12 + std::cos(a) * 2, cx + 2, top + 40}, cape, 0, 2, 1);
  // Hair.
  polyPaint(fig, {cx - 8, top + 22, cx + 4, top + 22, cx + 2, top + 44, cx - 12 + std::sin(a), top + 48}, hair, 0, 2, 1);
  // Dress, hovering: a long bell with tattered hem.
  std::vector<double> xs{cx - 6, cx + 6}, ys{top + 36, top + 36};
  for (int i = 0; i <= 8; ++i) {
    double u = i / 8.0;
    xs.push_back(cx + 14 - u * 30 + std::sin(a + u * 5) * 1.5);
    ys.push_back(bottom - (i % 2 ? 6 : 0));
  }
  {
    Mask d(c.w, c.h);
    d.poly(xs.data(), ys.data(), int(xs.size()));
    paint(fig, d, dress, 0, 3, 2);
  }
  fig.fillRect(int(cx - 5), int(top + 44), 12, 2, kGoldPal.md);
  // Head, face, hat.
  blob(fig, cx + 1, top + 28, 7, 7, skin, edgeOf(skin), 2, 1);
  polyPaint(fig, {cx - 6, top + 22, cx + 8, top + 22, cx + 8, top + 26, cx + 3, top + 24, cx - 3, top + 27}, hair, 0, 1, 1);
  fig.fillRect(int(cx + 4), int(top + 26), 2, 3, rgb(200, 30, 60));
  fig.set(int(cx + 4), int(top + 26), 0xFFFFFF);
  fig.fillRect(int(cx + 5), int(top + 32), 2, 1, rgb(180, 30, 60));
  polyPaint(fig, {cx - 9, top + 22, cx + 10, top + 22, cx + 4, top + 10, cx - 4, top + 2, cx - 12, top + 6}, hat, 0, 2, 1);
  {
    Mask br(c.w, c.h);
    br.ellipse(cx + 1, top + 22, 15, 2.5);
    paint(fig, br, hat, 0, 1, 1);
  }
  fig.fillRect(int(cx - 7), int(top + 18), 15, 2, dress.lt);
  // Arm raised, an orb of power over her hand.
  double hx = cx + 7, hy = top + 8;
  limb(fig, cx + 4, top + 38, hx + 2, hy + 6, 2, dress);
  blob(fig, hx + 2, hy + 5, 2, 2, skin);
  blob(fig, hx + 3, hy - 2, 5, 5, Pal{0xFFFFFF, rgb(255, 160, 220), rgb(200, 60, 160)}, 0, 1, 1);
  star(fig, hx + 3, hy - 2, 8 + std::sin(a) * 2, 1.2, 4, a * 0.2, rgb(255, 220, 250));
  fig.outline(kInk);
  // Vanishing: ever more of the figure turns to sparks, and the rest shrinks to a thin column.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      uint32_t p = fig.get(x, y);
      if (p == kKey) continue;
      if (fade > 0) {
        double squeeze = std::fabs(x + 0.5 - cx) / (1.0 - fade * 0.8 + 1e-9);
        uint32_t n = hashNoise(x, y, 41);
        if (n < fade * 256 || squeeze > 24) {
          if (n % 23 == 0) c.set(x, y, rgb(255, 200, 250));
          continue;
        }
        p = mix(p, rgb(255, 150, 230), int(fade * 200));  // ink too: the outline melts away
      }
      c.set(x, y, p);
    }
  if (fade > 0)
    for (int i = 0; i < 6; ++i) {
      double u = i * 1.1 + cell;
      star(c, cx + std::sin(u * 1.7) * 16 * fade, top + 20 + std::fmod(u * 13, 60), 2 + fade * 2, 0.8, 4, 0,
           i % 2 ? rgb(255, 220, 255) : rgb(255, 160, 230));
    }
}

// The shadow: a dark wraith in a pointed hood with burning eyes; cells 0-3 hover, cells 4-7 lash out
// with a claw of shadow to the front.
void shadow(Canvas& c, const Look& k) {
  bool attack = k.cell >= 4;
  int f = attack ? k.cell - 4 : k.cell;
  double a = f * M_PI / 2;
  double cx = k.body.cx() - 2, top = k.body.t + 2 + std::sin(a) * 1.5, bottom = k.body.b - 1;
  Pal robe{rgb(96, 70, 140), rgb(52, 36, 86), rgb(26, 16, 46)};
  Pal claw{rgb(200, 120, 255), rgb(130, 60, 200), rgb(70, 20, 120)};
  // Far arm.
  limb(c, cx - 2, top + 22, cx - 14, top + 34 + std::sin(a) * 2, 2.5, Pal{robe.md, robe.dk, robe.dk});
  wraith(c, cx, top + 8, bottom, a, robe, 15);
  // Pointed hood, bent back.
  polyPaint(c, {cx - 9, top + 14, cx + 9, top + 12, cx + 4, top + 2, cx - 6, top - 2, cx - 14, top + 2}, robe, 0, 2, 1);
  blob(c, cx + 3, top + 13, 6, 6, Pal{rgb(20, 10, 30), rgb(14, 6, 22), rgb(8, 2, 14)});
  c.fillRect(int(cx + 3), int(top + 11), 2, 2, rgb(255, 60, 60));
  c.fillRect(int(cx + 7), int(top + 11), 2, 2, rgb(255, 60, 60));
  c.set(int(cx + 3), int(top + 11), rgb(255, 220, 200));
  // Near arm: rests low, or sweeps up and forward into a claw.
  double reach = attack ? std::min(1.0, (f + 1) / 3.0) : 0;
  if (f == 3 && attack) reach = 0.7;
  double hx = cx + 10 + reach * 12, hy = top + 32 - reach * 20;
  limb(c, cx + 4, top + 22, hx, hy, 2.8, robe);
  for (int i = -1; i <= 1; ++i) {
    double ang = -0.9 + i * 0.45 + reach * 0.3;
    double len = 6 + reach * 8;
    polyPaint(c, {hx - 1.5, hy, hx + 1.5, hy + 1.5, hx + std::cos(ang) * len, hy + std::sin(ang) * len}, claw, 0, 1, 1);
  }
  if (attack && f >= 1) {  // the slash trail
    for (int s = 0; s < 14; ++s) {
      double u = -2.2 + s * 0.16, r = 16;
      int x = int(cx + 8 + std::cos(u) * r), y = int(top + 26 + std::sin(u) * r);
      c.set(x, y, s > 9 ? rgb(240, 200, 255) : claw.lt);
      c.set(x + 1, y + 1, claw.md);
    }
  }
}

}  // namespace art::foe
