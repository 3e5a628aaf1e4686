// Flyers and floaters: the bee, the shooter turret, the bat, the bird, the witch, the fire ball, the
// cat-bat, the evil ring, the bit, the jellyfish, the monolith and the eye.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {
namespace {

// A see-through insect wing: pale fill with a darker rim.
void insectWing(Canvas& c, double x, double y, double a, double len, double wd) {
  Mask m(c.w, c.h);
  double dx = std::cos(a), dy = std::sin(a);
  for (int yy = 0; yy < c.h; ++yy)
    for (int xx = 0; xx < c.w; ++xx) {
      double px = xx + 0.5 - x, py = yy + 0.5 - y;
      double u = px * dx + py * dy, v = -px * dy + py * dx;
      double uu = (u - len / 2) / (len / 2), vv = v / (wd / 2);
      if (uu * uu + vv * vv <= 1.0) m.m.set(xx, yy, 1);
    }
  paint(c, m, Pal{rgb(250, 254, 255), rgb(214, 236, 250), rgb(150, 186, 220)}, rgb(120, 150, 190), 1, 1);
}

}  // namespace

// A round striped bee with big eyes, a sting and fast wings (up, down).
void bee(Canvas& c, const Look& k) {
  bool up = k.cell % 2 == 0;
  double cx = k.body.cx() - 1, cy = (k.body.t + k.body.b) / 2.0 + 2 + (up ? 0 : 1);
  Pal body = k.main, stripe = Pal{rgb(70, 60, 80), rgb(44, 38, 56), rgb(26, 22, 36)};
  if (k.word == kBlack) stripe = Pal{rgb(255, 232, 120), rgb(240, 196, 50), rgb(180, 130, 30)};
  // Back wing.
  insectWing(c, cx - 1, cy - 6, up ? -2.2 : 2.9, 12, 6);
  // Sting.
  double sxs[] = {cx - 9, cx - 15, cx - 8}, sys[] = {cy - 1, cy + 4, cy + 4};
  Mask st(c.w, c.h);
  st.poly(sxs, sys, 3);
  paint(c, st, grey(80), 0, 1, 0);
  Mask b(c.w, c.h);
  b.ellipse(cx - 1, cy + 1, 10, 8);
  paint(c, b, body, 0, 2, 2);
  for (int i = 0; i < 2; ++i) {
    Mask s(c.w, c.h);
    s.rect(cx - 6 + i * 6, cy - 8, 3, 18);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (s.in(x, y) && b.in(x, y)) c.set(x, y, b.in(x + 1, y + 2) ? stripe.md : stripe.dk);
  }
  // Head with an eye and antennae.
  double hx = cx + 9, hy = cy - 2;
  thickLine(c, hx, hy - 5, hx + 2, hy - 11, 0.5, kInk);
  c.set(int(hx + 3), int(hy - 11), kInk);
  blob(c, hx, hy, 6, 5.5, body, edgeOf(body), 1, 1);
  c.fillRect(int(hx + 1), int(hy - 3), 3, 4, kInk);
  c.set(int(hx + 1), int(hy - 3), 0xFFFFFF);
  c.set(int(hx + 4), int(hy + 3), kInk);
  // Front wing.
  insectWing(c, cx + 1, cy - 6, up ? -1.8 : 2.6, 12, 6);
}

// A wall turret: a riveted steel ball with a lens; lights run round its rim.
void shooter(Canvas& c, const Look& k) {
  double cx = k.body.cx() - 0.5, cy = (k.body.t + k.body.b) / 2.0 - 0.5, r = k.body.w() / 2.0 - 1;
  Pal steel{rgb(214, 218, 236), rgb(140, 146, 170), rgb(74, 78, 104)};
  // Four nozzles, turning a quarter over the strip.
  double rot = k.cell * M_PI / 8;
  for (int i = 0; i < 4; ++i) {
    double a = rot + i * M_PI / 2;
    limb(c, cx, cy, cx + std::cos(a) * (r + 0.5), cy + std::sin(a) * (r + 0.5), 2.5, steel);
  }
  blob(c, cx, cy, r - 2.5, r - 2.5, steel, edgeOf(steel), 2, 2);
  // Lens in the colour word.
  Pal lens = k.main;
  blob(c, cx, cy, r * 0.45, r * 0.45, Pal{grey(60).md, grey(40).md, grey(30).md});
  blob(c, cx, cy, r * 0.33, r * 0.33, Pal{mix(lens.lt, 0xFFFFFF, 140), lens.lt, lens.md}, 0, 1, 1);
  c.set(int(cx - 1), int(cy - 2), 0xFFFFFF);
  // Rivets that light in turn.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + M_PI / 8;
    int x = int(cx + std::cos(a) * (r - 5.5)), y = int(cy + std::sin(a) * (r - 5.5));
    bool lit = (i % 4) == k.cell % 4;
    c.set(x, y, lit ? mix(lens.lt, 0xFFFFFF, 160) : steel.dk);
    if (lit) {
      c.set(x + 1, y, lens.md);
      c.set(x, y + 1, lens.md);
    }
  }
}

// A bat: round body with ears and fangs; wings up, level, down.
void bat(Canvas& c, const Look& k) {
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0;
  Pal fur = k.word == kGrey ? grey(120) : k.main;
  Pal skin{mix(fur.md, kInk, 30), mix(fur.dk, kInk, 30), mix(fur.dk, kInk, 130)};
  const double lifts[] = {-0.95, 0.0, 0.85};
  double a = lifts[std::clamp(k.cell, 0, 2)];
  double bob = k.cell == 0 ? 1 : k.cell == 2 ? -1 : 0;
  for (int side : {-1, 1}) {
    // Angles mirrored about the upright axis: lead points out and up, trail down towards the body.
    double lead = -0.5 + a, trail = lead + 1.5;
    auto mirror = [&](double v) { return side > 0 ? v : M_PI - v; };
    batWing(c, cx + side * 3, cy - 2 + bob, mirror(lead), mirror(trail), 14, 3, skin, fur.dk);
  }
  for (int e : {-1, 1}) {
    double xs[] = {cx + e * 5 - 2.5, cx + e * 5 + 2.5, cx + e * 6}, ys[] = {cy - 4 + bob, cy - 4 + bob, cy - 10 + bob};
    Mask m(c.w, c.h);
    m.poly(xs, ys, 3);
    paint(c, m, fur, 0, 1, 1);
  }
  blob(c, cx, cy + bob, 6.5, 6, fur, edgeOf(fur), 2, 1);
  c.fillRect(int(cx - 3), int(cy - 2 + bob), 2, 2, rgb(255, 60, 60));
  c.fillRect(int(cx + 2), int(cy - 2 + bob), 2, 2, rgb(255, 60, 60));
  c.set(int(cx - 1), int(cy + 3 + bob), 0xFFFFFF);
  c.set(int(cx + 1), int(cy + 3 + bob), 0xFFFFFF);
}

// A plump bird flying right: wings up, level, down, level.
void bird(Canvas& c, const Look& k) {
  const double wingAngle[] = {-1.85, -2.85, 2.45, -2.6};  // up, sweeping down, down, rising
  double a = wingAngle[k.cell % 4];
  double cx = k.body.cx() - 2, cy = (k.body.t + k.body.b) / 2.0 + 2 + (k.cell == 2 ? -2 : k.cell == 0 ? 2 : 0);
  Pal p = k.main, belly{rgb(255, 250, 230), rgb(240, 228, 196), rgb(200, 180, 140)};
  Pal beak = palOf(rgb(250, 186, 40));
  // Far wing.
  feathers(c, cx - 3, cy - 4, a - 0.3, 19, 10, Pal{p.md, p.dk, edgeOf(p)});
  // Tail.
  Mask tl(c.w, c.h);
  double txs[] = {cx - 8, cx - 24, cx - 25, cx - 20, cx - 8}, tys[] = {cy - 2, cy - 6, cy + 1, cy + 5, cy + 4};
  tl.poly(txs, tys, 5);
  paint(c, tl, p, edgeOf(p), 1, 1);
  // Body and head.
  blob(c, cx, cy, 13, 10, p, 0, 3, 2);
  blob(c, cx + 3, cy + 4, 8, 5, belly, 0, 1, 0);
  blob(c, cx + 12, cy - 7, 8, 7.5, p, edgeOf(p), 2, 2);
  Mask bk(c.w, c.h);
  double bxs[] = {cx + 18, cx + 27, cx + 18}, bys[] = {cy - 9, cy - 5, cy - 3};
  bk.poly(bxs, bys, 3);
  paint(c, bk, beak, edgeOf(beak), 1, 1);
  c.fillRect(int(cx + 14), int(cy - 10), 2, 3, kInk);
  c.set(int(cx + 14), int(cy - 10), 0xFFFFFF);
  // Crest.
  for (int i = 0; i < 3; ++i)
    thickLine(c, cx + 10 + i, cy - 14, cx + 6 + i * 2, cy - 20 + i, 0.6, p.dk);
  // Feet tucked.
  c.line(int(cx + 1), int(cy + 10), int(cx - 2), int(cy + 13), beak.dk);
  c.line(int(cx + 4), int(cy + 10), int(cx + 2), int(cy + 13), beak.dk);
  // Near wing.
  feathers(c, cx + 1, cy - 3, a, 23, 12, p);
}

// A witch in a pointed hat and long dress, wand held out; her hem and hair stir, sparks at the tip.
void witch(Canvas& c, const Look& k) {
  double ph = k.loop();
  double cx = k.body.cx() - 3, ground = k.body.b - 0.5;
  Pal dress = k.none ? palOf(rgb(110, 60, 150)) : grey(130);
  Pal hat = k.none ? Pal{rgb(90, 80, 110), rgb(54, 46, 74), rgb(30, 24, 44)} : grey(80);
  Pal hair = k.none ? palOf(rgb(220, 70, 60)) : Pal{0xFFFFFF, rgb(220, 224, 236), rgb(160, 166, 190)};
  Pal skin{rgb(255, 236, 222), rgb(246, 210, 190), rgb(206, 156, 140)};
  double hy = k.body.t + 17;
  // Hair falling behind.
  Mask hr(c.w, c.h);
  double hxs[] = {cx - 6, cx + 3, cx + 1, cx - 9 + std::sin(ph) * 2, cx - 12 + std::sin(ph + 1) * 2};
  double hys[] = {hy - 6, hy - 3, hy + 12, hy + 18, hy + 10};
  hr.poly(hxs, hys, 5);
  paint(c, hr, hair, 0, 2, 1);
  // Dress: a long bell with a fluttering hem.
  std::vector<double> xs{cx - 5, cx + 6}, ys{hy + 7, hy + 7};
  for (int i = 0; i <= 6; ++i) {
    double u = i / 6.0, x = cx + 14 - u * 30;
    xs.push_back(x);
    ys.push_back(ground - 1 - (i % 2 ? 3 : 0) + std::sin(ph + u * 4) * 1.2);
  }
  Mask d(c.w, c.h);
  d.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, d, dress, 0, 3, 2);
  c.line(int(cx - 3), int(hy + 15), int(cx + 7), int(hy + 15), kGoldPal.md);
  // Boots peeking out.
  c.fillRect(int(cx + 2), int(ground - 2), 5, 2, hat.dk);
  // Head.
  blob(c, cx + 1, hy, 7.5, 7, skin, edgeOf(skin), 2, 1);
  Mask bang(c.w, c.h);
  double bxs[] = {cx - 6, cx + 8, cx + 8, cx + 4, cx + 1, cx - 2}, bys[] = {hy - 6, hy - 6, hy - 2, hy - 4, hy - 1, hy - 3};
  bang.poly(bxs, bys, 6);
  paint(c, bang, hair, 0, 1, 1);
  c.fillRect(int(cx + 4), int(hy - 1), 2, 3, rgb(120, 30, 90));
  c.set(int(cx + 4), int(hy - 1), 0xFFFFFF);
  c.fillRect(int(cx + 6), int(hy + 3), 2, 1, rgb(180, 40, 60));
  // Hat: wide brim, bent cone.
  Mask ht(c.w, c.h);
  double cxs[] = {cx - 7, cx + 8, cx + 3, cx - 8, cx - 16}, cys[] = {hy - 6, hy - 6, hy - 16, hy - 19, hy - 17 + std::sin(ph) * 1.5};
  ht.poly(cxs, cys, 5);
  ht.ellipse(cx + 1, hy - 6, 13, 2.5);
  paint(c, ht, hat, 0, 2, 1);
  c.fillRect(int(cx - 6), int(hy - 9), 13, 2, dress.lt);
  // Arm and wand reaching forward and up.
  double hx = cx + 16, hyy = hy + 4;
  limb(c, cx + 3, hy + 9, hx, hyy, 2, dress);
  blob(c, hx, hyy, 2, 2, skin, 0, 1, 0);
  thickLine(c, hx - 1, hyy + 2, hx + 7, hyy - 6, 0.6, rgb(120, 80, 50));
  double sx = hx + 8, sy = hyy - 7;
  double sz = 2.5 + 1.5 * std::sin(ph);
  star(c, sx, sy, sz + 1.5, 1.2, 4, ph * 0.5, k.none ? rgb(255, 200, 255) : rgb(230, 230, 255));
  c.set(int(sx), int(sy), 0xFFFFFF);
  if (k.cell % 2) c.set(int(sx - 4), int(sy + 5), rgb(255, 240, 150));
}

// A living fire ball: flames lick backwards (it flies to the right) around a face.
void fireBall(Canvas& c, const Look& k) {
  Flame f = flameOf(k.word);
  double cx = k.body.cx() + 3, cy = (k.body.t + k.body.b) / 2.0 + 2;
  fireBody(c, cx, cy, 8.5, M_PI + 0.5, k.cell, f);
  c.fillRect(int(cx + 1), int(cy - 3), 2, 4, kInk);
  c.fillRect(int(cx + 5), int(cy - 3), 2, 4, kInk);
  c.fillRect(int(cx + 2), int(cy + 3), 4, 1 + (k.cell % 2), kInk);
}

// A cat's round body with bat wings beating, tail curling below.
void catBat(Canvas& c, const Look& k) {
  double t = k.t();
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0 + 3 - t * 3;
  Pal fur = k.main;
  Pal skin{mix(fur.md, kInk, 70), mix(fur.dk, kInk, 80), mix(fur.dk, kInk, 160)};
  double lift = -0.9 + t * 1.8;  // wings from up to down
  for (int side : {-1, 1}) {
    double lead = -0.6 + lift, trail = lead + 1.5;
    auto mirror = [&](double v) { return side > 0 ? v : M_PI - v; };
    batWing(c, cx + side * 8, cy - 4, mirror(lead), mirror(trail), 24, 4, skin, fur.dk);
  }
  thickLine(c, cx - 8, cy + 10, cx - 14, cy + 16, 1.6, fur.dk);
  thickLine(c, cx - 14, cy + 16, cx - 10, cy + 20, 1.6, fur.dk);
  for (int e = 0; e < 2; ++e) {
    double ex = cx - 6 + e * 12;
    double xs[] = {ex - 5, ex + 5, ex + 1}, ys[] = {cy - 8, cy - 8, cy - 19};
    Mask m(c.w, c.h);
    m.poly(xs, ys, 3);
    paint(c, m, fur, 0, 1, 1);
    c.set(int(ex + 1), int(cy - 12), kFlesh.md);
    c.set(int(ex + 1), int(cy - 11), kFlesh.md);
  }
  blob(c, cx, cy, 13, 11.5, fur, edgeOf(fur), 3, 2);
  blob(c, cx + 3, cy + 4, 7, 5, Pal{mix(fur.lt, 0xFFFFFF, 160), mix(fur.lt, 0xFFFFFF, 100), fur.lt}, 0, 1, 0);
  for (double ex : {cx - 1, cx + 7}) {
    c.fillRect(int(ex), int(cy - 4), 3, 4, rgb(250, 230, 80));
    c.fillRect(int(ex + 1), int(cy - 4), 1, 4, kInk);
  }
  c.set(int(cx + 4), int(cy + 2), kFlesh.dk);
  c.set(int(cx + 2), int(cy + 5), 0xFFFFFF);
  c.set(int(cx + 6), int(cy + 5), 0xFFFFFF);
  c.line(int(cx + 3), int(cy + 4), int(cx + 5), int(cy + 4), kInk);
}

// A spiked ring turning about its upright axis around a floating evil eye.
void evilRing(Canvas& c, const Look& k) {
  double ang = k.loop() / 2;  // half a turn looks the same as a full one
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0, R = k.body.w() / 2.0 - 2;
  Pal ring = k.main;
  double sx = std::cos(ang);  // width of the ring seen edge-on
  auto drawRing = [&](bool front) {
    for (int i = 0; i < 72; ++i) {
      double a = i * 2 * M_PI / 72;
      double depth = std::sin(a) * std::sin(ang);  // towards the viewer when > 0
      if ((depth >= 0) != front) continue;
      double xx = cx + std::cos(a) * R * sx, y = cy + std::sin(a) * R;
      Mask m(c.w, c.h);
      m.ellipse(xx, y, 3.2, 3.2);
      paint(c, m, front ? ring : Pal{ring.md, ring.dk, edgeOf(ring)}, 0, 1, 1);
    }
    for (int s = 0; s < 8; ++s) {
      double a = s * M_PI / 4 + M_PI / 8;
      double depth = std::sin(a) * std::sin(ang);
      if ((depth >= 0) != front) continue;
      double bx = cx + std::cos(a) * R * sx, by = cy + std::sin(a) * R;
      double tx = cx + std::cos(a) * (R + 6) * sx, ty = cy + std::sin(a) * (R + 6);
      double nx = -std::sin(a) * 2.5 * (std::fabs(sx) * 0.6 + 0.4), ny = std::cos(a) * 2.5;
      double xs[] = {bx + nx, tx, bx - nx}, ys[] = {by + ny, ty, by - ny};
      Mask m(c.w, c.h);
      m.poly(xs, ys, 3);
      paint(c, m, Pal{0xFFFFFF, grey(200).md, grey(140).md}, 0, 1, 1);
    }
  };
  drawRing(false);
  // The eye inside.
  blob(c, cx, cy, 8, 8, Pal{rgb(90, 30, 60), rgb(60, 16, 40), rgb(36, 8, 24)});
  eye(c, cx, cy, 6, 0.4, 0.1, kInk);
  Mask iris(c.w, c.h);
  iris.ellipse(cx + 1.6, cy + 0.4, 3, 3.6);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (iris.in(x, y)) c.set(x, y, std::fabs(x + 0.5 - cx - 1.6) < 1 ? kInk : rgb(220, 40, 60));
  c.set(int(cx), int(cy - 2), 0xFFFFFF);
  drawRing(true);
}

// A small armoured drone: a glowing core behind a shutter that turns, lights blinking.
void bit(Canvas& c, const Look& k) {
  double cx = k.body.cx(), cy = (k.body.t + k.body.b) / 2.0, r = k.body.w() / 2.0;
  Pal steel{rgb(220, 224, 240), rgb(150, 156, 184), rgb(80, 84, 112)};
  Pal core = k.main;
  blob(c, cx, cy, r, r, steel, 0, 2, 2);
  // Core glow pulses.
  double pulse = 0.5 + 0.5 * std::cos(k.loop());
  blob(c, cx, cy, r * 0.55, r * 0.55, Pal{mix(core.lt, 0xFFFFFF, int(80 + 120 * pulse)), core.lt, core.md}, 0, 1, 1);
  c.set(int(cx), int(cy), 0xFFFFFF);
  // Three fins turning round the core.
  for (int i = 0; i < 3; ++i) {
    double a = k.loop() / 3 + i * 2 * M_PI / 3;
    limb(c, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, cx + std::cos(a) * (r + 2),
         cy + std::sin(a) * (r + 2), 1.6, steel);
  }
}

// A jellyfish: the bell contracts and opens, tentacles trail and ripple.
void jellyfish(Canvas& c, const Look& k) {
  double t = k.loop(), squeeze = 0.5 + 0.5 * std::sin(t);  // 1: contracted
  double cx = k.body.cx(), top = k.body.t + 1 + squeeze * 2;
  Pal p = k.main;
  double rx = 12 - squeeze * 3, ry = 10 + squeeze * 2;
  // Tentacles first, behind the bell.
  for (int i = 0; i < 5; ++i) {
    double x0 = cx - rx * 0.7 + i * rx * 0.35;
    double y0 = top + ry;
    for (int s = 0; s < 20; ++s) {
      double y = y0 + s * (1.3 - squeeze * 0.2);
      double x = x0 + std::sin(s * 0.45 + t + i) * (1 + s * 0.08) + (i - 2) * s * 0.05 * (1 - squeeze);
      c.set(int(x), int(y), s % 4 < 2 ? p.lt : p.md);
      c.set(int(x) + 1, int(y), p.dk);
    }
  }
  // Frilly inner arms.
  for (int i = 0; i < 2; ++i) {
    Mask m(c.w, c.h);
    double x = cx - 3 + i * 6;
    for (int s = 0; s < 8; ++s) m.ellipse(x + std::sin(s + t) * 1.5, top + ry + 2 + s * 2.2, 2.2, 1.6);
    paint(c, m, Pal{mix(p.lt, 0xFFFFFF, 140), p.lt, p.md}, 0, 1, 1);
  }
  // The bell.
  Mask b(c.w, c.h);
  b.ellipse(cx, top + ry, rx, ry);
  Mask cut(c.w, c.h);
  cut.rect(0, top + ry + 2, c.w, c.h);
  b.cut(cut);
  paint(c, b, Pal{mix(p.lt, 0xFFFFFF, 100), p.lt, p.md}, 0, 2, 2);
  for (int x = int(cx - rx + 1); x < int(cx + rx); x += 3) c.set(x, int(top + ry + 1), p.dk);
  blob(c, cx, top + ry * 0.85, rx * 0.55, ry * 0.4, Pal{p.md, mix(p.md, p.dk, 120), p.dk}, 0, 1, 0);
  c.fillRect(int(cx - rx * 0.5), int(top + 3), 2, 3, 0xFFFFFF);
  dotEye(c, int(cx + 1), int(top + ry * 0.6), 3);
  dotEye(c, int(cx + 6), int(top + ry * 0.6), 3);
}

// A floating stone slab carved with runes that light up one after another.
void monolith(Canvas& c, const Look& k) {
  double cx = k.body.cx(), bob = std::sin(k.loop()) * 1.5;
  double top = k.body.t + 2 + bob, bottom = k.body.b - 6 + bob, hw = k.body.w() / 2.0 - 7;
  Pal stone{rgb(170, 166, 184), rgb(112, 108, 128), rgb(64, 60, 80)};
  Pal glow = k.main;
  Mask m(c.w, c.h);
  double xs[] = {cx - hw + 2, cx - 3, cx + hw - 2, cx + hw, cx + hw - 1, cx - hw + 1, cx - hw};
  double ys[] = {top + 4, top, top + 3, top + 7, bottom, bottom, top + 7};
  m.poly(xs, ys, 7);
  paint(c, m, stone, 0, 4, 2);
  // Cracks.
  c.line(int(cx - hw + 4), int(top + 20), int(cx - hw + 9), int(top + 26), stone.dk);
  c.line(int(cx + hw - 5), int(bottom - 12), int(cx + hw - 9), int(bottom - 5), stone.dk);
  // Runes down the face; the lit one moves with the cell.
  const char* rune[4] = {"#.#.#", ".###.", "#...#", "##.##"};
  for (int r = 0; r < 6; ++r) {
    int ry = int(top + 9 + r * (bottom - top - 14) / 6.0);
    bool lit = r == k.cell % 6 || r == (k.cell + 2) % 6;
    uint32_t col = lit ? mix(glow.lt, 0xFFFFFF, 120) : mix(glow.dk, stone.dk, 150);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 3; ++j)
        if (rune[(r + j) % 4][i] == '#') c.set(int(cx) - 5 + i * 2, ry + j * 2, col);
    if (lit)
      for (int i = 0; i < 5; ++i) c.set(int(cx) - 5 + i * 2 + 1, ry + 1, glow.md);
  }
  // The eye at the top, glowing.
  blob(c, cx, top + 8, 5, 3, Pal{mix(glow.lt, 0xFFFFFF, 150), glow.lt, glow.md}, edgeOf(stone), 1, 1);
  c.fillRect(int(cx), int(top + 7), 1, 3, kInk);
  // Floating shadow stones below.
  blob(c, cx - 8, bottom + 4 - bob * 0.5, 3, 2, stone, 0, 1, 1);
  blob(c, cx + 7, bottom + 4 + bob * 0.5, 2.5, 2, stone, 0, 1, 1);
}

// A flying eyeball trailing its nerve; the pupil narrows and the lids close halfway in turn.
void eyeball(Canvas& c, const Look& k) {
  double cx = k.body.cx() + 2, cy = (k.body.t + k.body.b) / 2.0, r = 17;
  Pal iris = k.main;
  Pal white{0xFFFFFF, rgb(240, 232, 236), rgb(200, 170, 186)};
  // Nerve tail trailing left.
  for (int s = 0; s < 14; ++s) {
    double u = s / 13.0;
    double x = cx - r + 2 - u * 18, y = cy + 4 + std::sin(u * 5 + k.cell) * 3;
    Mask m(c.w, c.h);
    m.ellipse(x, y, 3.5 - u * 2.2, 3.5 - u * 2.2);
    paint(c, m, Pal{rgb(250, 150, 170), rgb(210, 80, 110), rgb(140, 40, 70)}, 0, 1, 1);
  }
  blob(c, cx, cy, r, r, white, 0, 3, 2);
  // Veins.
  for (int v = 0; v < 5; ++v) {
    double a = 2.0 + v * 0.5, x = cx + std::cos(a) * r * 0.95, y = cy + std::sin(a) * r * 0.95;
    c.line(int(x), int(y), int(x + std::cos(a + 3.1) * 6), int(y + std::sin(a + 2.9) * 6), rgb(220, 90, 110));
  }
  const double size[] = {1.0, 0.8, 0.55};
  double s = size[std::clamp(k.cell, 0, 2)];
  blob(c, cx + 6, cy, 9, 9.5, iris, edgeOf(iris), 2, 2);
  blob(c, cx + 7, cy, 4.5 * s, 6 * s, Pal{kInk, kInk, kInk});
  c.fillRect(int(cx + 3), int(cy - 5), 2, 2, 0xFFFFFF);
  // Lids come down a little in the later cells.
  if (k.cell > 0) {
    Mask lid(c.w, c.h);
    lid.ellipse(cx, cy, r, r);
    Mask keep(c.w, c.h);
    keep.rect(0, cy - r + k.cell * 4, c.w, c.h);
    lid.cut(keep);
    paint(c, lid, Pal{rgb(250, 160, 180), rgb(216, 100, 130), rgb(150, 50, 80)}, 0, 1, 1);
  }
}

}  // namespace art::foe
