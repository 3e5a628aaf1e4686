// Big foes drawn to be scaled up: the wisp, the golem, the balloon slime, the snowman, the dragon
// head and the mother core. Shapes are bold and details a few pixels wide so they hold at 3-6x.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {
namespace {

}  // namespace

// A great will-o'-wisp: a flame spirit with hollow eyes; it flares and opens its mouth to attack.
void wispBoss(Canvas& c, const Look& k) {
  Flame f = flameOf(k.word);
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0 + 6;
  double flare = k.cell == 0 ? 0 : k.cell == 1 ? 0.6 : 1.0;
  fireBody(c, cx, cy, 17 + flare * 2, -M_PI / 2, k.cell, f);
  // Two small wisps orbiting.
  for (int i = 0; i < 2; ++i) {
    double a = k.cell * 0.9 + i * M_PI;
    fireBody(c, cx + std::cos(a) * 24, cy + 6 + std::sin(a) * 8, 3.5, -M_PI / 2, k.cell + i, f);
  }
  // Face: dark sockets with glowing pupils, a mouth that opens.
  uint32_t hole = mix(f.outer, kInk, 190);
  for (int e = 0; e < 2; ++e) {
    double ex = cx - 3 + e * 12;
    blob(c, ex, cy - 2, 4, 5 - flare, Pal{hole, hole, hole});
    blob(c, ex + 1, cy - 2, 1.5, 2, Pal{0xFFFFFF, f.core, f.inner});
  }
  double mh = 1.5 + flare * 4;
  blob(c, cx + 4, cy + 9, 5 + flare, mh, Pal{hole, hole, hole});
  if (flare > 0) blob(c, cx + 4, cy + 9 + mh * 0.4, 2.5, mh * 0.4, Pal{f.inner, f.mid, f.mid});
}

// A stone totem golem: stacked blocks, hanging fists, and one great eye in the head block that
// opens over the strip (shut at cell 0, wide open at the last).
void golem(Canvas& c, const Look& k) {
  double t = k.t();
  Pal stone = k.word == kGreen ? palOf(rgb(112, 150, 96)) : palOf(rgb(196, 164, 104));
  Pal dark{stone.md, stone.dk, mix(stone.dk, kInk, 120)};
  Pal moss = palOf(rgb(90, 170, 70));
  Pal glow = k.word == kGreen ? palOf(rgb(120, 255, 170)) : palOf(rgb(255, 170, 60));
  double l = k.body.l, r = k.body.r, cx = k.body.cx(), bottom = k.body.b - 0.5;
  // Feet.
  for (int s : {-1, 1}) polyPaint(c, {cx + s * 3, bottom - 14, cx + s * 15, bottom - 14, cx + s * 16, bottom, cx + s * 2, bottom}, dark, edgeOf(stone), 2, 1);
  // Body blocks from the bottom up, each a little offset like a stacked totem.
  double y = bottom - 12;
  const double heights[] = {30, 34, 30, 30, 24};
  for (int i = 0; i < 5; ++i) {
    double h = heights[i], off = (i % 2 ? 1.5 : -1.5), w = (r - l) / 2 + (i == 2 ? 3 : 0);
    polyPaint(c, {cx - w + off, y - h + 2, cx + w + off, y - h + 2, cx + w + off + 1, y, cx - w + off - 1, y}, stone,
              edgeOf(stone), 3, 2);
    // Carved rune, glowing as the eye opens.
    uint32_t rc = mix(stone.dk, glow.lt, int(40 + 200 * t));
    double ry = y - h / 2;
    c.fillRect(int(cx - 5 + off), int(ry - 1), 10, 2, rc);
    c.fillRect(int(cx - 1 + off), int(ry - 6), 2, 12, rc);
    if (i % 2) c.fillRect(int(cx - 5 + off), int(ry - 6), 2, 5, rc);
    else c.fillRect(int(cx + 3 + off), int(ry + 1), 2, 5, rc);
    // Moss on the green golem, cracks on the sandstone one.
    if (k.word == kGreen) {
      for (int x = int(cx - w + off); x < int(cx + w + off); ++x)
        if (hashNoise(x, i, 3) % 3) c.set(x, int(y - h + 2), moss.md);
    } else {
      c.line(int(cx + w + off - 4), int(y - h + 4), int(cx + w + off - 8), int(y - h + 10), stone.dk);
    }
    y -= h;
  }
  double top = k.weak.t >= 0 ? k.weak.t : k.body.t, headB = k.weak.t >= 0 ? k.weak.b : top + 30;
  // Arms: shoulders under the head, boulder fists hanging at the sides, swinging gently.
  double sw = std::sin(k.cell * 0.9) * 2;
  for (int s : {-1, 1}) {
    double sx = cx + s * ((r - l) / 2 + 2), sy = headB + 14;
    double fx = cx + s * ((r - l) / 2 + 9), fy = headB + 56 + s * sw;
    blob(c, sx, sy, 7, 7, dark, edgeOf(stone), 2, 1);
    limb(c, sx, sy, fx, fy - 8, 4, dark);
    blob(c, fx, fy, 8, 9, stone, edgeOf(stone), 3, 2);
    c.line(int(fx - 5), int(fy), int(fx + 3), int(fy), stone.dk);
  }
  // Head block with brow, the weak point.
  polyPaint(c, {l - 2, top + 4, l + 4, top, r - 4, top, r + 2, top + 4, r + 2, headB, l - 2, headB}, stone,
            edgeOf(stone), 3, 2);
  c.fillRect(int(l), int(top + 7), int(r - l), 3, stone.dk);  // brow
  // The eye: lids part as t grows.
  double ey = (top + 10 + headB) / 2, ex = cx + 2, open = t * 7.5;
  blob(c, ex, ey, 10, 8, Pal{mix(stone.dk, kInk, 150), mix(stone.dk, kInk, 150), mix(stone.dk, kInk, 150)});
  if (open < 0.5) {
    c.fillRect(int(ex - 9), int(ey), 18, 1, kInk);
  } else {
    Mask eyeM(c.w, c.h);
    eyeM.ellipse(ex, ey, 9, open);
    paint(c, eyeM, Pal{0xFFFFFF, rgb(240, 236, 220), rgb(200, 190, 170)}, 0, 1, 0);
    Mask pupil(c.w, c.h);
    pupil.ellipse(ex + 2, ey, 4.5, 4.5);
    for (int yy = 0; yy < c.h; ++yy)
      for (int xx = 0; xx < c.w; ++xx)
        if (pupil.in(xx, yy) && eyeM.in(xx, yy))
          c.set(xx, yy, std::hypot(xx + 0.5 - ex - 2, yy + 0.5 - ey) < 2 ? kInk : glow.md);
    if (open > 3) c.set(int(ex), int(ey - 2), 0xFFFFFF);
    for (int xx = int(ex - 8); xx <= int(ex + 8); ++xx) {  // lid lines
      double dy = open * std::sqrt(std::max(0.0, 1 - (xx + 0.5 - ex) * (xx + 0.5 - ex) / 81.0));
      c.set(xx, int(ey - dy), kInk);
      c.set(xx, int(ey + dy), kInk);
    }
  }
}

// A slime blown up like a balloon, tied at the bottom; it wobbles and bobs as it floats.
void balloonSlime(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx(), bob = std::sin(a) * 1.5;
  double rx = k.body.w() / 2.0 + std::cos(a * 2) * 1.2, ry = k.body.h() / 2.0 - 2 - std::cos(a * 2) * 1.2;
  double cy = (k.body.t + k.body.b) / 2.0 - 2 + bob;
  Pal p = k.main;
  // Knot and a curl of string below.
  polyPaint(c, {cx - 3, cy + ry - 1, cx + 3, cy + ry - 1, cx + 4, cy + ry + 4, cx - 4, cy + ry + 4}, p, edgeOf(p), 1, 1);
  for (int s = 0; s < 8; ++s)
    c.set(int(cx + std::sin(s * 0.8 + a) * 2), int(cy + ry + 5 + s), p.dk);
  blob(c, cx, cy, rx, ry, p, 0, 3, 2);
  // Balloon shine: a long streak and a dot.
  Mask sh(c.w, c.h);
  sh.ellipse(cx - rx * 0.45, cy - ry * 0.4, 3, 6);
  paint(c, sh, Pal{0xFFFFFF, mix(p.lt, 0xFFFFFF, 200), p.lt}, 0, 1, 0);
  blob(c, cx - rx * 0.2, cy - ry * 0.72, 1.5, 1.5, Pal{0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
  // Little slime arms sticking out.
  blob(c, cx + rx - 1, cy + 4 + std::sin(a) * 2, 4, 3, p, edgeOf(p), 1, 1);
  blob(c, cx - rx + 1, cy + 4 - std::sin(a) * 2, 4, 3, p, edgeOf(p), 1, 1);
  // Face: big eyes, puffed-cheek grin.
  for (double dx : {2.0, 11.0}) {
    c.fillRect(int(cx + dx), int(cy - 5), 3, 6, kInk);
    c.fillRect(int(cx + dx), int(cy - 5), 1, 2, 0xFFFFFF);
  }
  c.fillRect(int(cx + 3), int(cy + 5), 10, 2, kInk);
  c.fillRect(int(cx + 5), int(cy + 7), 6, 2, rgb(220, 70, 90));
  c.fillRect(int(cx - 3), int(cy + 2), 3, 2, mix(p.md, rgb(255, 120, 150), 160));
  c.fillRect(int(cx + 15), int(cy + 2), 3, 2, mix(p.md, rgb(255, 120, 150), 160));
}

// A snowman boss: two big snowballs, a bucket hat and scarf in the colour word, stick arms waving.
void snowman(Canvas& c, const Look& k) {
  double t = k.t();
  Pal snow{0xFFFFFF, rgb(226, 236, 250), rgb(150, 170, 210)};
  Pal cloth = k.main, wood = palOf(rgb(130, 86, 50));
  double cx = k.body.cx(), bottom = k.body.b - 0.5;
  double headT = k.weak.t >= 0 ? k.weak.t : k.body.t, headB = k.weak.t >= 0 ? k.weak.b : headT + 32;
  double hr = (headB - headT) / 2.0 + 1, hy = (headT + headB) / 2.0 + 2 + t;
  double br = (bottom - headB) / 2.0 + 3, by = bottom - br;
  // Stick arms behind the body.
  for (int s : {-1, 1}) {
    double ang = s > 0 ? -0.5 - t * 0.8 : M_PI + 0.5 + (1 - t) * 0.8;
    double sx = cx + s * br * 0.7, sy = by - br * 0.45;
    double ex = sx + std::cos(ang) * 26, ey = sy + std::sin(ang) * 26;
    thickLine(c, sx, sy, ex, ey, 1.6, wood.md);
    thickLine(c, sx + std::cos(ang) * 16, sy + std::sin(ang) * 16, sx + std::cos(ang - 0.7) * 24,
              sy + std::sin(ang - 0.7) * 24, 1.0, wood.md);
  }
  blob(c, cx, by, br + 4, br, snow, 0, 4, 3);
  for (int i = 0; i < 3; ++i) blob(c, cx + 8, by - br * 0.45 + i * 9, 2.5, 2.5, Pal{rgb(80, 80, 90), rgb(40, 40, 50), rgb(20, 20, 30)});
  blob(c, cx + 1, hy, hr + 1, hr, snow, edgeOf(snow), 4, 3);
  // Scarf with a tail blowing back.
  polyPaint(c, {cx - hr + 2, headB - 2, cx + hr - 1, headB - 2, cx + hr, headB + 4, cx - hr + 1, headB + 4}, cloth, edgeOf(cloth), 2, 1);
  polyPaint(c, {cx - hr + 4, headB + 2, cx - hr, headB + 2, cx - hr - 8 - t * 2, headB + 16, cx - hr - 2 - t * 2, headB + 18}, cloth, edgeOf(cloth), 2, 1);
  for (int x = int(cx - hr + 3); x < int(cx + hr - 1); x += 5) c.fillRect(x, int(headB - 1), 2, 4, cloth.lt);
  // Face: coal eyes, carrot nose pointing right, coal smile.
  for (double ex : {cx + 2, cx + 11}) {
    blob(c, ex, hy - 3, 2.5, 3, Pal{rgb(70, 70, 84), rgb(36, 36, 46), rgb(16, 16, 24)});
    c.set(int(ex - 1), int(hy - 5), 0xFFFFFF);
  }
  polyPaint(c, {cx + 7, hy + 1, cx + 7, hy + 5, cx + 24, hy + 4}, palOf(rgb(250, 130, 30)), 0, 1, 1);
  for (int i = 0; i < 4; ++i) c.fillRect(int(cx + 1 + i * 4), int(hy + 8 + (i == 0 || i == 3 ? -1 : 0)), 2, 2, kInk);
  // Bucket hat, tilted.
  polyPaint(c, {cx - 10, headT + 1, cx + 9, headT - 1, cx + 7, headT - 17, cx - 8, headT - 15}, cloth, 0, 2, 2);
  polyPaint(c, {cx - 15, headT + 3, cx + 14, headT, cx + 14, headT + 3, cx - 15, headT + 6}, Pal{cloth.md, cloth.dk, edgeOf(cloth)}, 0, 1, 1);
}

// A dragon's head flying on its own: horns swept back, the jaw opening and closing over the strip.
void dragonHead(Canvas& c, const Look& k) {
  double open = 0.5 - 0.5 * std::cos(k.loop());  // 0 shut .. 1 wide
  Pal sc = k.main;
  Pal horn{rgb(255, 250, 230), rgb(220, 210, 180), rgb(150, 136, 110)};
  // It bobs through the cycle too, so the opening and closing cells differ.
  double cx = k.body.cx() - 4, cy = (k.body.t + k.body.b) / 2.0 - 2 + std::round(std::sin(k.loop()) * 1.5);
  // Horns and back frill.
  polyPaint(c, {cx - 6, cy - 8, cx + 2, cy - 12, cx - 16, cy - 22, cx - 26, cy - 24}, horn, edgeOf(horn), 2, 1);
  polyPaint(c, {cx - 12, cy - 2, cx - 4, cy - 6, cx - 26, cy - 10, cx - 28, cy - 8}, horn, edgeOf(horn), 2, 1);
  for (int i = 0; i < 3; ++i)
    polyPaint(c, {cx - 14, cy + i * 5 - 2, cx - 14, cy + i * 5 + 4, cx - 24 - i, cy + i * 6 + 3}, Pal{sc.md, sc.dk, edgeOf(sc)}, 0, 1, 1);
  // Lower jaw swings down around the hinge.
  double ja = open * 0.55, hx = cx - 4, hy = cy + 6;
  auto rot = [&](double x, double y) {
    double dx = x - hx, dy = y - hy;
    return std::pair{hx + dx * std::cos(ja) - dy * std::sin(ja), hy + dx * std::sin(ja) + dy * std::cos(ja)};
  };
  {
    auto [x1, y1] = rot(cx + 30, cy + 8);
    auto [x2, y2] = rot(cx + 28, cy + 13);
    auto [x3, y3] = rot(cx + 2, cy + 16);
    polyPaint(c, {hx - 2, hy - 2, x1, y1, x2, y2, x3, y3, hx - 6, hy + 6}, sc, edgeOf(sc), 2, 1);
    auto [t1x, t1y] = rot(cx + 24, cy + 8);
    auto [t2x, t2y] = rot(cx + 14, cy + 8);
    for (auto [tx, ty] : {std::pair{t1x, t1y}, std::pair{t2x, t2y}})
      polyPaint(c, {tx - 2, ty + 1, tx + 2, ty + 1, tx, ty - 4}, Pal{0xFFFFFF, 0xFFFFFF, rgb(200, 200, 210)}, 0, 0, 0);
  }
  if (open > 0.15) {  // the mouth's glowing throat
    auto [mx, my] = rot(cx + 12, cy + 8);
    blob(c, (mx + cx + 8) / 2, (my + cy + 5) / 2, 8, 2 + open * 4, Pal{rgb(255, 240, 160), rgb(250, 140, 40), rgb(180, 40, 30)});
  }
  // Skull and upper jaw.
  Mask h(c.w, c.h);
  h.ellipse(cx - 2, cy - 2, 14, 11);
  double uxs[] = {cx, cx + 26, cx + 31, cx + 30, cx + 2}, uys[] = {cy - 10, cy - 4, cy + 1, cy + 6, cy + 8};
  h.poly(uxs, uys, 5);
  paint(c, h, sc, 0, 3, 2);
  for (int x = int(cx + 6); x < int(cx + 28); x += 6)  // upper teeth
    polyPaint(c, {x - 1.5, cy + 6, x + 1.5, cy + 6, x + 0.0, cy + 10}, Pal{0xFFFFFF, 0xFFFFFF, rgb(200, 200, 210)}, 0, 0, 0);
  c.fillRect(int(cx + 26), int(cy - 3), 2, 2, kInk);  // nostril
  // Brow ridge and a fierce eye.
  polyPaint(c, {cx - 6, cy - 10, cx + 10, cy - 8, cx + 8, cy - 5, cx - 6, cy - 6}, Pal{sc.md, sc.dk, edgeOf(sc)}, 0, 1, 1);
  blob(c, cx + 3, cy - 2, 4, 3, Pal{rgb(255, 250, 180), rgb(250, 210, 60), rgb(200, 120, 30)});
  c.fillRect(int(cx + 4), int(cy - 4), 1, 5, kInk);
  // Scales on the cheek.
  for (int i = 0; i < 3; ++i) c.set(int(cx - 6 + i * 3), int(cy + 3 - (i % 2)), sc.lt);
}

// The mother core: an armoured sphere whose plates turn around a pulsing eye-like core.
void motherCore(Canvas& c, const Look& k) {
  double a = k.loop();
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0, R = k.body.w() / 2.0 - 1;
  Pal metal{rgb(200, 204, 226), rgb(128, 132, 160), rgb(64, 66, 92)};
  Pal core = k.main;
  // Dark inner sphere.
  blob(c, cx, cy, R - 4, R - 4, Pal{mix(core.dk, kInk, 120), mix(core.dk, kInk, 170), mix(core.dk, kInk, 210)});
  // Six armour plates turning a sixth of a turn over the strip.
  for (int i = 0; i < 6; ++i) {
    double a0 = a / 6 + i * M_PI / 3 + 0.12, a1 = a0 + M_PI / 3 - 0.24;
    std::vector<double> xs, ys;
    for (int s = 0; s <= 6; ++s) {
      double u = a0 + (a1 - a0) * s / 6;
      xs.push_back(cx + std::cos(u) * R);
      ys.push_back(cy + std::sin(u) * R);
    }
    for (int s = 6; s >= 0; --s) {
      double u = a0 + (a1 - a0) * s / 6;
      xs.push_back(cx + std::cos(u) * (R * 0.62));
      ys.push_back(cy + std::sin(u) * (R * 0.62));
    }
    Mask m(c.w, c.h);
    m.poly(xs.data(), ys.data(), int(xs.size()));
    paint(c, m, metal, edgeOf(metal), 2, 2);
    double mid = (a0 + a1) / 2;
    blob(c, cx + std::cos(mid) * R * 0.82, cy + std::sin(mid) * R * 0.82, 2.5, 2.5,
         i % 3 == k.cell % 3 ? Pal{0xFFFFFF, core.lt, core.md} : Pal{metal.dk, metal.dk, metal.dk});
  }
  // The core: rings of light and an eye, pulsing.
  double pulse = 0.5 + 0.5 * std::sin(a * 2);
  blob(c, cx, cy, R * 0.5, R * 0.5, Pal{core.lt, core.md, core.dk}, edgeOf(core), 3, 2);
  blob(c, cx, cy, R * (0.3 + 0.06 * pulse), R * (0.3 + 0.06 * pulse), Pal{0xFFFFFF, mix(core.lt, 0xFFFFFF, 140), core.lt}, 0, 2, 1);
  blob(c, cx + 2, cy, 3 + pulse * 2, 7, Pal{kInk, kInk, kInk});
  c.fillRect(int(cx - R * 0.2), int(cy - R * 0.22), 3, 3, 0xFFFFFF);
}

}  // namespace art::foe
