/*
 * Software drawing helpers that the pack's picture generators share, all writing into Canvas
 * pixels. Colours are packed 0xRRGGBB values: mix and scale work per channel, and palOf derives
 * the three-tone Pal from which the shaded shapes pick a tone per pixel by its place in the shape.
 * Shaded shapes, lines and text overwrite pixels with set or fill, while the glows pass scaled
 * colour to add and so build on what is already drawn. fancyText and shadedPoly first draw a
 * marker value 1 onto a key-filled scratch canvas and then recolour those pixels. save checks a
 * picture's size against its catalogue grid before writing it under data/.
 */
#include "content/art_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/picture_catalogue.h"

namespace art {

// Each channel moves t/256 of the way from a to b, with integer division. Example: a channel going
// from 0 to 255 at t 128 gives 127.
uint32_t mix(uint32_t a, uint32_t b, int t) {
  auto ch = [&](int s) {
    int x = int((a >> s) & 0xFF), y = int((b >> s) & 0xFF);
    return x + ((y - x) * t) / 256;
  };
  return rgb(ch(16), ch(8), ch(0));
}

uint32_t scale(uint32_t c, int pct) {
  return rgb(int((c >> 16) & 0xFF) * pct / 100, int((c >> 8) & 0xFF) * pct / 100, int(c & 0xFF) * pct / 100);
}

// Light is 90/256 of the way to white and dark 110/256 of the way to a fixed dark colour.
Pal palOf(uint32_t md) { return {mix(md, 0xFFFFFF, 90), md, mix(md, 0x100820, 110)}; }

int save(const PackPaths& p, const Canvas& c, const std::string& name) {
  // A catalogue picture must have exactly the grid the game cuts it into.
  if (const PictureGrid* g = findPictureGrid(name); g && g->w > 0 && (c.w != g->columns * g->w || c.h != g->rows * g->h)) {
    std::fprintf(stderr, "lumi-content: %s is %dx%d, the catalogue cuts %dx%d\n", name.c_str(), c.w, c.h,
                 g->columns * g->w, g->rows * g->h);
    return 1;
  }
  std::string path = p.out + "/data/" + name;
  // Only names ending in .bmp get their key pixels replaced, and on a copy, so the caller's canvas
  // keeps them.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0) {
    Canvas copy = c;
    for (auto& px : copy.px)
      if (px == kKey) px = 0x00FE00;
    return copy.save(path);
  }
  return c.save(path);
}

void shadedEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Pal& pal) {
  // Radii below half a pixel could leave no pixel centre inside, so one middle-shade pixel is
  // drawn instead.
  if (rx < 0.5 || ry < 0.5) { c.set(int(cx), int(cy), pal.md); return; }
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      double l = dx * 0.6 + dy * 0.8;  // towards the lower right is darker
      // Pixels with l below -0.45 take light and those above 0.35 dark; the outer rim (d > 0.8) on
      // the lower-right half is dark too, and the rest middle.
      uint32_t col = l < -0.45 ? pal.lt : (l > 0.35 || (d > 0.8 && l > 0.0)) ? pal.dk : pal.md;
      c.set(x, y, col);
    }
}

void shadedPoly(Canvas& c, const double* xs, const double* ys, int n, const Pal& pal) {
  double x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, xs[i]); x1 = std::max(x1, xs[i]);
    y0 = std::min(y0, ys[i]); y1 = std::max(y1, ys[i]);
  }
  // The polygon is filled as marker value 1 into a key-filled mask the size of the canvas, so the
  // shading loop can read back exactly which pixels fillPoly covered.
  Canvas m(c.w, c.h, kKey);
  m.fillPoly(xs, ys, n, 1);
  // Sizes of at least 1 keep u and v finite for a flat polygon.
  double w = std::max(1.0, x1 - x0), h = std::max(1.0, y1 - y0);
  for (int y = std::max(0, int(y0)); y <= std::min(c.h - 1, int(y1) + 1); ++y)
    for (int x = std::max(0, int(x0)); x <= std::min(c.w - 1, int(x1) + 1); ++x) {
      if (m.get(x, y) != 1) continue;
      double u = (x + 0.5 - x0) / w, v = (y + 0.5 - y0) / h;
      // u weighs three times v, so light falls mostly on the left: u 0.1 and v 0.5 give 0.2 and
      // light; u 0.9 and v 0.5 give 0.8 and dark.
      double l = u * 0.75 + v * 0.25;
      c.set(x, y, l < 0.28 ? pal.lt : l > 0.68 ? pal.dk : pal.md);
    }
}

void thickLine(Canvas& c, double x0, double y0, double x1, double y1, double r, uint32_t col) {
  if (r < 0.75) { c.line(int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1)), int(std::lround(y1)), col); return; }
  double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = int(std::floor(std::min(y0, y1) - r)); y <= int(std::ceil(std::max(y0, y1) + r)); ++y)
    for (int x = int(std::floor(std::min(x0, x1) - r)); x <= int(std::ceil(std::max(x0, x1) + r)); ++x) {
      double px = x + 0.5, py = y + 0.5;
      // t projects the pixel centre onto the segment, clamped to its ends, so pixels past an end
      // are measured to that end point and the ends come out round; a zero-length line draws a
      // disc.
      double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
      double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
      if (ex * ex + ey * ey <= r * r) c.set(x, y, col);
    }
}

static void starPoints(double cx, double cy, double rOut, double rIn, int points, double rot, double* xs,
                       double* ys) {
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate outer and inner radius, pi/points apart, starting straight up when rot is
    // 0; 5 points give 10 vertices 36 degrees apart.
    double a = rot - M_PI / 2 + i * M_PI / points;
    double r = (i & 1) ? rIn : rOut;
    xs[i] = cx + std::cos(a) * r;
    ys[i] = cy + std::sin(a) * r;
  }
}

void star(Canvas& c, double cx, double cy, double rOut, double rIn, int points, double rot, uint32_t col) {
  double xs[32], ys[32];
  // Capping at 16 points keeps 2 x points within the 32-entry arrays.
  points = std::min(points, 16);
  starPoints(cx, cy, rOut, rIn, points, rot, xs, ys);
  c.fillPoly(xs, ys, points * 2, col);
}

void shadedStar(Canvas& c, double cx, double cy, double rOut, double rIn, int points, double rot,
                const Pal& pal) {
  double xs[32], ys[32];
  points = std::min(points, 16);
  starPoints(cx, cy, rOut, rIn, points, rot, xs, ys);
  shadedPoly(c, xs, ys, points * 2, pal);
  c.set(int(cx), int(cy), pal.lt);
}

static uint32_t scaled(uint32_t col, double k) {
  // Clamping keeps an over-strong glow from adding more than the colour itself.
  k = std::clamp(k, 0.0, 1.0);
  return rgb(int(((col >> 16) & 0xFF) * k), int(((col >> 8) & 0xFF) * k), int((col & 0xFF) * k));
}

void glowDisc(Canvas& c, double cx, double cy, double r, uint32_t col, int strength) {
  if (r <= 0) return;
  for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
    for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy) / r;
      if (d >= 1.0) continue;
      // Quadratic falloff: at half the radius with strength 256, a quarter of the colour goes to
      // add.
      double k = (1.0 - d) * (1.0 - d) * strength / 256.0;
      c.add(x, y, scaled(col, k));
    }
}

void glowRing(Canvas& c, double cx, double cy, double r, double hw, uint32_t col, int strength) {
  if (hw <= 0) return;
  double R = r + hw;
  for (int y = int(std::floor(cy - R)); y <= int(std::ceil(cy + R)); ++y)
    for (int x = int(std::floor(cx - R)); x <= int(std::ceil(cx + R)); ++x) {
      // d is the distance from the circle of radius r, counted in half-widths; the weight 1 - d
      // squared is full on the circle and zero hw away from it.
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::fabs(std::sqrt(dx * dx + dy * dy) - r) / hw;
      if (d >= 1.0) continue;
      c.add(x, y, scaled(col, (1.0 - d * d) * strength / 256.0));
    }
}

void glowLine(Canvas& c, double x0, double y0, double x1, double y1, double hw, uint32_t col, int strength) {
  double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = int(std::floor(std::min(y0, y1) - hw)); y <= int(std::ceil(std::max(y0, y1) + hw)); ++y)
    for (int x = int(std::floor(std::min(x0, x1) - hw)); x <= int(std::ceil(std::max(x0, x1) + hw)); ++x) {
      double px = x + 0.5, py = y + 0.5;
      double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
      // The same projection as thickLine, but the fade is linear in the distance from the segment.
      double ex = x0 + t * dx - px, ey = y0 + t * dy - py, d = std::sqrt(ex * ex + ey * ey) / hw;
      if (d >= 1.0) continue;
      c.add(x, y, scaled(col, (1.0 - d) * strength / 256.0));
    }
}

// ---- 5x7 font ----
struct Glyph {
  char ch;
  const char* rows[7];
};
// Searched linearly for each bit; a character missing from this table has no set bits.
static const Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
    {'x', {".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
};

bool glyphBit(char ch, int col, int row) {
  if (col < 0 || col > 4 || row < 0 || row > 6) return false;
  for (const Glyph& g : kGlyphs)
    if (g.ch == ch) return g.rows[row][col] == '#';
  return false;
}

// Columns a glyph uses: [first, last]; a space is two columns wide in proportional text.
static void glyphSpan(char ch, bool prop, int& first, int& last) {
  // Fixed spacing always uses all five columns.
  first = 0; last = 4;
  if (!prop) return;
  if (ch == ' ') { first = 0; last = 1; return; }
  // Proportional glyphs keep only the columns with set bits: '1' uses columns 1..3, so it is 3
  // wide; a blank glyph falls back to 2 columns, like a space.
  first = 5; last = -1;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 7; ++r)
      if (glyphBit(ch, c, r)) { first = std::min(first, c); last = std::max(last, c); }
  if (last < first) { first = 0; last = 1; }
}

int textWidth(const char* s, int sx, int gap, bool prop) {
  int w = 0, n = 0;
  for (; *s; ++s, ++n) {
    int a, b;
    glyphSpan(*s, prop, a, b);
    w += (b - a + 1) * sx + gap;
  }
  // The gap is added after every glyph and the last one is taken off. Example: "AB" fixed, sx 2,
  // gap 1: 2 x (10 + 1) - 1 = 21.
  return n ? w - gap : 0;
}

void text(Canvas& c, int x, int y, const char* s, uint32_t col, int sx, int sy, int gap, bool prop) {
  for (; *s; ++s) {
    int a, b;
    glyphSpan(*s, prop, a, b);
    for (int r = 0; r < 7; ++r)
      for (int k = a; k <= b; ++k)
        if (glyphBit(*s, k, r)) c.fillRect(x + (k - a) * sx, y + r * sy, sx, sy, col);
    // The pen advances exactly as textWidth counts, so the measured width matches what is drawn.
    x += (b - a + 1) * sx + gap;
  }
}

Canvas fancyText(const char* s, int sx, int sy, int gap, uint32_t top, uint32_t bottom, uint32_t outline,
                 int edge, bool prop) {
  int w = textWidth(s, sx, gap, prop), h = 7 * sy;
  Canvas t(w + 2 * edge, h + 2 * edge, kKey);
  // Glyph pixels are drawn as marker value 1 on key, inset by edge, so the outline passes have
  // room around them.
  text(t, edge, edge, s, 1, sx, sy, gap, prop);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x)
      if (t.get(x, y) == 1) {
        // The gradient runs over the glyph rows: k is 0 on the top row and 256 on the bottom.
        int k = h > 1 ? (y - edge) * 256 / (h - 1) : 0;
        uint32_t col = mix(top, bottom, k);
        // a bright rim on the upper edge of every stroke
        if (t.get(x, y - 1) == kKey) col = mix(col, 0xFFFFFF, 120);
        t.set(x, y, col);
      }
  for (int e = 0; e < edge; ++e) t.outline(outline);
  return t;
}

void drawWindowFrame(Canvas& c, int x, int y, int w, int h) {
  const Pal trim{rgb(255, 240, 180), rgb(214, 170, 78), rgb(120, 80, 30)};
  // Nested one-pixel rectangles, each inset by one: ink, dark, middle with a light top line, dark,
  // ink.
  c.rect(x, y, w, h, kInk);
  c.rect(x + 1, y + 1, w - 2, h - 2, trim.dk);
  c.rect(x + 2, y + 2, w - 4, h - 4, trim.md);
  c.fillRect(x + 3, y + 2, w - 6, 1, trim.lt);
  c.rect(x + 3, y + 3, w - 6, h - 6, trim.dk);
  c.rect(x + 4, y + 4, w - 8, h - 8, kInk);
  // 7x7 studs at each corner, inset by one pixel.
  for (int cx : {x + 1, x + w - 8})
    for (int cy : {y + 1, y + h - 8}) {
      c.fillRect(cx, cy, 7, 7, trim.dk);
      c.fillRect(cx + 1, cy + 1, 5, 5, trim.md);
      c.fillRect(cx + 2, cy + 2, 2, 2, trim.lt);
    }
}

void drawWindowBody(Canvas& c, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // A gradient by row, from the lighter blue at the top to the darker at the bottom.
      uint32_t col = mix(rgb(40, 56, 120), rgb(8, 10, 34), j * 256 / std::max(1, h));
      // On every fourth diagonal, where the noise for the absolute pixel position exceeds 150, the
      // colour is nudged lighter.
      if (((i + j) & 3) == 0 && hashNoise(x + i, y + j, 3) > 150) col = mix(col, rgb(70, 90, 160), 60);
      c.set(x + i, y + j, col);
    }
  // Each corner gets a 3+2+1 pixel triangle of key, so the rounded corners show what lies behind.
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 3 - k; ++m) {
      c.set(x + m, y + k, kKey);
      c.set(x + w - 1 - m, y + k, kKey);
      c.set(x + m, y + h - 1 - k, kKey);
      c.set(x + w - 1 - m, y + h - 1 - k, kKey);
    }
}

}  // namespace art
