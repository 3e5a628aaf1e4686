// Shared pieces of the enemy pictures: masks and their shading, eyes, wings, palettes.
#include <algorithm>
#include <cmath>
#include <vector>
#include "content/art_enemies.h"

namespace art::foe {

// Hand-picked three-shade palettes shared by several pictures, in light, middle, dark order as
// used by paint.
const Pal kGoldPal{rgb(255, 240, 150), rgb(236, 186, 60), rgb(160, 110, 30)};
const Pal kBonePal{rgb(255, 252, 236), rgb(222, 214, 190), rgb(150, 140, 120)};
const Pal kFlesh{rgb(255, 200, 200), rgb(236, 140, 150), rgb(170, 80, 100)};

// Scans the bounding box and keeps pixels whose centre (x + 0.5, y + 0.5) lies inside the
// normalised ellipse. For example, cx 5 and rx 2 scan x 3..7: pixel 3 has dx -0.75 and is kept,
// pixel 7 has dx 1.25 and is dropped. A zero or negative radius draws nothing.
void Mask::ellipse(double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) m.set(x, y, 1);
    }
}

// Each argument is rounded on its own, so a width of 2.5 becomes 3 whatever x is.
void Mask::rect(double x, double y, double w, double h) {
  m.fillRect(int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h)), 1);
}

// Works index by index, so it assumes both masks have the same width. Every pixel set in o is
// overwritten with kKey here, and the loop stops at the shorter buffer.
void Mask::cut(const Mask& o) {
  for (size_t i = 0; i < m.px.size() && i < o.m.px.size(); ++i)
    if (o.m.px[i] == 1) m.px[i] = kKey;
}

// Edge colour is the palette's dark shade blended towards kInk with weight 150.
uint32_t edgeOf(const Pal& p) { return mix(p.dk, kInk, 150); }

// Reads the original canvas and writes into a copy, so rim tests see the pixels that were there
// before this shape, not pixels painted earlier in the same pass.
void paint(Canvas& c, const Mask& m, const Pal& p, uint32_t edge, int dark, int light) {
  Canvas out = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (!m.in(x, y)) continue;
      bool rim = false;
      // A mask pixel is rim only if a 4-neighbour is inside the canvas, outside the mask and not
      // kKey on the canvas. So the outline appears only where the shape meets art already drawn,
      // not against empty background.
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (!m.in(x + dx, y + dy) && c.get(x + dx, y + dy) != kKey && x + dx >= 0 && y + dy >= 0 &&
            x + dx < c.w && y + dy < c.h)
          rim = true;
      uint32_t col = p.md;
      bool dk = false, lt = false;
      // A pixel turns dark if the mask ends within `dark` steps down and to the right. With dark =
      // 2 it checks (x+1,y+1), (x+1,y), (x+1,y+2) and (x+2,y+1), using integer halves.
      for (int k = 1; k <= dark && !dk; ++k)
        dk = !m.in(x + (k + 1) / 2, y + k) || !m.in(x + k, y + k / 2);
      // Light shading mirrors this up and to the left and is skipped once a pixel is dark, so dark
      // wins. A nonzero edge then overrides both.
      for (int k = 1; k <= light && !lt && !dk; ++k)
        lt = !m.in(x - k / 2, y - k) || !m.in(x - k, y - (k + 1) / 2);
      if (dk) col = p.dk;
      else if (lt) col = p.lt;
      if (rim && edge) col = edge;
      out.set(x, y, col);
    }
  c = out;
}

void eye(Canvas& c, double cx, double cy, double r, double px, double py, uint32_t iris) {
  Mask w(c.w, c.h);
  // The white is 15% taller than wide and gets only one pixel of dark shading.
  w.ellipse(cx, cy, r, r * 1.15);
  paint(c, w, Pal{0xFFFFFF, rgb(240, 240, 250), rgb(190, 190, 214)}, 0, 1, 0);
  // The pupil radius is 55% of r but never under 1. px and py move its centre up to r - pr from
  // the middle, so with r 4 and px 1 the pupil sits 1.8 right.
  double pr = std::max(1.0, r * 0.55);
  Mask pu(c.w, c.h);
  pu.ellipse(cx + px * (r - pr) , cy + py * (r - pr), pr, pr * 1.2);
  // The iris is clipped to the white.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (pu.in(x, y) && w.in(x, y)) c.set(x, y, iris);
  // The highlight is drawn only when r >= 2.5, and it sits up and left of the pupil centre.
  if (r >= 2.5) c.set(int(cx + px * (r - pr) - pr * 0.4), int(cy + py * (r - pr) - pr * 0.5), 0xFFFFFF);
}

void dotEye(Canvas& c, int x, int y, int h) {
  // A 2-wide kInk column of height h, with its top-left pixel turned white.
  c.fillRect(x, y, 2, h, kInk);
  c.set(x, y, 0xFFFFFF);
}

void batWing(Canvas& c, double x, double y, double lead, double trail, double len, int ribs, const Pal& skin,
             uint32_t bone) {
  // Membrane: a fan from the shoulder, from the long leading rib to a short trailing one, with a
  // scalloped edge between rib tips.
  std::vector<double> xs{x}, ys{y};
  // Rib length falls linearly from len at rib 0 to 0.55 len at the last rib. ribs must be above
  // zero.
  auto ribLen = [&](int i) { return len * (1.0 - 0.45 * i / ribs); };
  for (int i = 0; i <= ribs; ++i) {
    double a = lead + (trail - lead) * i / ribs;
    xs.push_back(x + std::cos(a) * ribLen(i));
    ys.push_back(y + std::sin(a) * ribLen(i));
    // Between tips, a notch at the mid angle sits at 78% of their mean length. With ribs 2 and len
    // 20, the tips are 20, 15.5 and 11, and the notches are about 13.8 and 10.3.
    if (i < ribs) {
      double am = lead + (trail - lead) * (i + 0.5) / ribs;
      double l = (ribLen(i) + ribLen(i + 1)) / 2 * 0.78;
      xs.push_back(x + std::cos(am) * l);
      ys.push_back(y + std::sin(am) * l);
    }
  }
  Mask m(c.w, c.h);
  m.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, m, skin, 0, 2, 1);
  // Only the inner ribs are drawn thin, at 92% length. The leading rib is drawn last, thicker and
  // at 98%, so it covers the others at the shoulder.
  for (int i = 1; i < ribs; ++i) {
    double a = lead + (trail - lead) * i / ribs;
    thickLine(c, x, y, x + std::cos(a) * ribLen(i) * 0.92, y + std::sin(a) * ribLen(i) * 0.92, 0.5, bone);
  }
  thickLine(c, x, y, x + std::cos(lead) * len * 0.98, y + std::sin(lead) * len * 0.98, 0.9, bone);
}

void feathers(Canvas& c, double x, double y, double a, double len, double width, const Pal& p) {
  // In wing space: u from the root to the tip, v across; the leading edge is the one facing right.
  double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
  // The normal is flipped so nx >= 0, or to point up when the wing is vertical. Positive v is
  // therefore the right-hand side.
  if (nx < 0 || (nx == 0 && ny > 0)) nx = -nx, ny = -ny;
  std::vector<double> xs, ys;
  auto put = [&](double u, double v) {
    xs.push_back(x + dx * u + nx * v);
    ys.push_back(y + dy * u + ny * v);
  };
  const int kTips = 4;
  // The leading edge runs root to tip with v = width/2 (1 - s²), which is width/2 at the root and
  // 0 at the tip.
  for (int i = 0; i <= 8; ++i) {
    double s = i / 8.0;
    put(len * s, width / 2 * (1 - s * s));
  }
  // The trailing edge walks from tip back to root, alternating feather tips with notches 14% of
  // len nearer the root.
  for (int i = 0; i <= kTips; ++i) {
    double f = double(i) / kTips;
    put(len * (1 - f * 0.78), -width / 2 * (0.25 + 0.75 * f));
    if (i < kTips) put(len * (0.86 - f * 0.78), -width / 2 * (0.05 + 0.6 * f));
  }
  put(0, -width / 2);
  Mask m(c.w, c.h);
  m.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, m, p, edgeOf(p), 2, 1);
  // Feather lines from near the root to each notch, and a light covert row.
  for (int i = 0; i < kTips; ++i) {
    double f = double(i) / kTips;
    double u = len * (0.86 - f * 0.78), v = -width / 2 * (0.05 + 0.6 * f);
    double u0 = len * 0.35, v0 = v * 0.3;
    c.line(int(x + dx * u0 + nx * v0), int(y + dy * u0 + ny * v0), int(x + dx * u + nx * v),
           int(y + dy * u + ny * v), p.dk);
  }
  for (int i = 0; i < 5; ++i) {
    // Five light dots on the leading side at 8% to 36% of len.
    double u = len * (0.08 + i * 0.07), v = width * 0.2;
    c.set(int(x + dx * u + nx * v), int(y + dy * u + ny * v), p.lt);
  }
}

void crown(Canvas& c, double cx, double bottom, double w, const Pal& gold) {
  double h = w * 0.7;
  // Outer points reach h, the dips 0.55 h, and the centre point 1.1 h above bottom.
  double xs[] = {cx - w / 2, cx - w / 2, cx - w / 4, cx, cx + w / 4, cx + w / 2, cx + w / 2};
  double ys[] = {bottom, bottom - h, bottom - h * 0.55, bottom - h * 1.1, bottom - h * 0.55, bottom - h, bottom};
  Mask m(c.w, c.h);
  m.poly(xs, ys, 7);
  paint(c, m, gold, edgeOf(gold), 1, 1);
  c.set(int(cx), int(bottom - h * 0.6), rgb(230, 40, 70));
  c.set(int(cx), int(bottom - h * 0.6) + 1, rgb(150, 20, 50));
}

// Fire palette of a colour word: tip, body, core.
Flame flameOf(int word) {
  if (word == kBlue) return {rgb(40, 90, 230), rgb(70, 160, 255), rgb(160, 230, 255), 0xFFFFFF};
  if (word == kGrey) return {rgb(90, 90, 110), rgb(150, 150, 170), rgb(210, 210, 224), 0xFFFFFF};
  if (word == kBrown) return {rgb(130, 60, 30), rgb(210, 110, 40), rgb(250, 190, 90), rgb(255, 250, 220)};
  // Any other word, red included, gets the red fire.
  return {rgb(210, 40, 30), rgb(250, 120, 30), rgb(255, 210, 70), rgb(255, 255, 220)};
}

// A flame shape: a ball at (cx, cy) with tongues trailing towards angle `back`; layered colours.
void fireBody(Canvas& c, double cx, double cy, double r, double back, int cell, const Flame& f) {
  const uint32_t cols[] = {f.outer, f.mid, f.inner, f.core};
  // Layers go from outer to core, each scaled by 1, 0.78, 0.56 and 0.34, with later fills covering
  // earlier ones.
  for (int layer = 0; layer < 4; ++layer) {
    double s = 1.0 - layer * 0.22;
    std::vector<double> xs, ys;
    for (int i = 0; i < 40; ++i) {
      double a = i * 2 * M_PI / 40;
      double d = std::cos(a - back);  // 1 towards the trailing side
      // Only the half facing `back` gets tongues, strongest straight back. There rr reaches at
      // most r·s·2.375 (lick 1.25), and cell and layer shift the five lobes.
      double lick = d > 0 ? d * d * (0.9 + 0.35 * std::sin(a * 5 + cell * 1.7 + layer)) : 0;
      double rr = r * s * (1.0 + lick * 1.1);
      // Each layer is nudged 0.06 r further towards back.
      xs.push_back(cx + std::cos(a) * rr + std::cos(back) * layer * r * 0.06);
      ys.push_back(cy + std::sin(a) * rr + std::sin(back) * layer * r * 0.06);
    }
    c.fillPoly(xs.data(), ys.data(), int(xs.size()), cols[layer]);
  }
}

Pal grey(int v) { return palOf(rgb(v, v, v + 10)); }

Pal wordPal(int word) {
  switch (word) {
    case kBlue: return palOf(rgb(72, 132, 236));
    case kGreen: return palOf(rgb(84, 184, 76));
    case kRed: return palOf(rgb(226, 64, 64));
    case kPurple: return palOf(rgb(156, 86, 210));
    case kGold: return kGoldPal;
    case kBlack: return Pal{rgb(104, 98, 130), rgb(60, 56, 82), rgb(36, 32, 52)};
    case kYellow: return palOf(rgb(244, 204, 56));
    case kBrown: return palOf(rgb(164, 108, 62));
    case kGrey: return grey(150);
    case kWhite: return Pal{0xFFFFFF, rgb(222, 228, 240), rgb(156, 166, 196)};
    case kWater: return palOf(rgb(60, 170, 240));
    case kEarth: return palOf(rgb(176, 128, 64));
    case kWind: return palOf(rgb(100, 214, 150));
    case kFire: return palOf(rgb(244, 100, 40));
    // Unknown words fall back to this purple.
    default: return palOf(rgb(150, 90, 200));
  }
}

void blob(Canvas& c, double cx, double cy, double rx, double ry, const Pal& p, uint32_t edge, int dk, int lt) {
  Mask m(c.w, c.h);
  m.ellipse(cx, cy, rx, ry);
  paint(c, m, p, edge, dk, lt);
}
void limb(Canvas& c, double x0, double y0, double x1, double y1, double r, const Pal& p) {
  Mask m(c.w, c.h);
  m.line(x0, y0, x1, y1, r);
  paint(c, m, p, edgeOf(p), 1, 1);
}
void polyPaint(Canvas& c, std::initializer_list<double> pts, const Pal& p, uint32_t edge, int dk, int lt) {
  std::vector<double> xs, ys;
  // Reads pts as x, y pairs.
  for (auto it = pts.begin(); it != pts.end(); it += 2) {
    xs.push_back(*it);
    ys.push_back(*(it + 1));
  }
  Mask m(c.w, c.h);
  m.poly(xs.data(), ys.data(), int(xs.size()));
  paint(c, m, p, edge, dk, lt);
}

}  // namespace art::foe
