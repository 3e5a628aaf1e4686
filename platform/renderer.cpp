// Software renderer: the 640x480 back buffer, blending, picture draws and primitives.
// Every inner loop is integer and inlined; a draw picks the loop made for its blend mode once per call.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {
DrawState gDraw;
}

DrawState& draw() { return gDraw; }

namespace {

constexpr uint32_t kRgb = 0x00FFFFFF;

void rebuildTables(DrawState& st) {
  const int a = st.blendParam;
  for (int v = 0; v < 256; ++v) st.mul[v] = uint8_t(v * a / 255);
  for (int d = -255; d <= 255; ++d) st.diff[d + 255] = int16_t(d * a / 255);  // truncates toward 0
}

#define LUMI_INLINE inline __attribute__((always_inline))

// One pixel of mode M: d is the back-buffer pixel, s the source colour.
template <int M>
LUMI_INLINE uint32_t blendPx(uint32_t d, uint32_t s, const DrawState& st) {
  if constexpr (M == kBlendNone) {
    return s & kRgb;
  } else {
    const int sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    int r, g, b;
    if constexpr (M == kBlendAlpha) {
      r = dr + st.diff[sr - dr + 255];
      g = dg + st.diff[sg - dg + 255];
      b = db + st.diff[sb - db + 255];
    } else if constexpr (M == kBlendAdd) {
      r = std::min(255, dr + st.mul[sr]);
      g = std::min(255, dg + st.mul[sg]);
      b = std::min(255, db + st.mul[sb]);
    } else {
      r = std::max(0, dr - st.mul[sr]);
      g = std::max(0, dg - st.mul[sg]);
      b = std::max(0, db - st.mul[sb]);
    }
    return uint32_t(r << 16 | g << 8 | b);
  }
}

template <int M, bool K>
LUMI_INLINE void putPx(uint32_t* d, uint32_t s, const DrawState& st) {
  if constexpr (K) {
    if ((s & kRgb) == st.key) return;
  }
  *d = blendPx<M>(*d, s, st);
}

// n source pixels from s (stepping by step: +1, or -1 when mirrored) onto d.
template <int M, bool K>
void spanT(uint32_t* d, const uint32_t* s, int n, int step, const DrawState& st) {
  if constexpr (M == kBlendNone && !K) {
    if (step == 1) {
      for (int i = 0; i < n; ++i) d[i] = s[i] & kRgb;
      return;
    }
  }
  for (int i = 0; i < n; ++i, s += step) putPx<M, K>(d + i, *s, st);
}

using SpanFn = void (*)(uint32_t*, const uint32_t*, int, int, const DrawState&);
SpanFn spanFor(int mode, bool key) {
  static constexpr SpanFn table[8] = {spanT<0, false>, spanT<0, true>, spanT<1, false>, spanT<1, true>,
                                      spanT<2, false>, spanT<2, true>, spanT<3, false>, spanT<3, true>};
  return table[mode * 2 + (key ? 1 : 0)];
}

template <int M>
void fillSpanT(uint32_t* d, int n, uint32_t c, const DrawState& st) {
  if constexpr (M == kBlendNone) {
    std::fill(d, d + n, c & kRgb);
  } else {
    for (int i = 0; i < n; ++i) d[i] = blendPx<M>(d[i], c, st);
  }
}

using FillFn = void (*)(uint32_t*, int, uint32_t, const DrawState&);
FillFn fillFor(int mode) {
  static constexpr FillFn table[4] = {fillSpanT<0>, fillSpanT<1>, fillSpanT<2>, fillSpanT<3>};
  return table[mode];
}

// Copies a w x h block of img starting at (sx, sy) to (dx, dy); mirror reverses each row.
void blitBlock(int dx, int dy, const Image& img, int sx, int sy, int w, int h, bool mirror, int trans) {
  DrawState& st = gDraw;
  // Keep the source rectangle inside the picture, moving the destination with it.
  if (sx < 0) { if (!mirror) dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (sx + w > img.w) { int cut = sx + w - img.w; w -= cut; if (mirror) dx += cut; }
  if (sy + h > img.h) h = img.h - sy;
  if (w <= 0 || h <= 0) return;
  int x1 = std::max(dx, st.clipX1), x2 = std::min(dx + w, st.clipX2);
  int y1 = std::max(dy, st.clipY1), y2 = std::min(dy + h, st.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  SpanFn span = spanFor(st.blendMode, trans != 0);
  const int n = x2 - x1;
  for (int y = y1; y < y2; ++y) {
    const uint32_t* srow = img.px.data() + size_t(sy + y - dy) * img.w;
    const uint32_t* s = mirror ? srow + sx + (w - 1 - (x1 - dx)) : srow + sx + (x1 - dx);
    span(st.back + y * kScreenW + x1, s, n, mirror ? -1 : 1, st);
  }
}

template <int M, bool K>
void stretchT(int x1, int y1, int dw, int dh, bool mx, bool my, const Image& img, const DrawState& st) {
  const int cx1 = std::max(x1, st.clipX1), cx2 = std::min(x1 + dw, st.clipX2);
  const int cy1 = std::max(y1, st.clipY1), cy2 = std::min(y1 + dh, st.clipY2);
  if (cx1 >= cx2 || cy1 >= cy2) return;
  // Column map: the source column under the centre of each destination column.
  int cols[kScreenW];
  for (int x = cx1; x < cx2; ++x) {
    int i = x - x1;
    int sx = int((int64_t(2 * i + 1) * img.w) / (int64_t(2) * dw));
    cols[x - cx1] = mx ? img.w - 1 - sx : sx;
  }
  const int n = cx2 - cx1;
  for (int y = cy1; y < cy2; ++y) {
    int j = y - y1;
    int sy = int((int64_t(2 * j + 1) * img.h) / (int64_t(2) * dh));
    if (my) sy = img.h - 1 - sy;
    const uint32_t* srow = img.px.data() + size_t(sy) * img.w;
    uint32_t* d = gDraw.back + y * kScreenW + cx1;
    for (int i = 0; i < n; ++i) putPx<M, K>(d + i, srow[cols[i]], st);
  }
}

template <int M, bool K>
void rotateT(int cx, int cy, double scale, double angle, bool mirror, const Image& img, const DrawState& st) {
  const double radius = std::sqrt(double(img.w) * img.w + double(img.h) * img.h) * 0.5 * scale;
  const int r = int(std::ceil(radius)) + 1;
  const int x1 = std::max(cx - r, st.clipX1), x2 = std::min(cx + r + 1, st.clipX2);
  const int y1 = std::max(cy - r, st.clipY1), y2 = std::min(cy + r + 1, st.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  // Inverse mapping in 16.16 fixed point: source = centre + R(-angle) / scale * (dest - (cx, cy)).
  const double c = std::cos(angle) / scale, s = std::sin(angle) / scale;
  const int64_t fc = std::llround(c * 65536.0), fs = std::llround(s * 65536.0);
  const int64_t hw = int64_t(img.w) << 15, hh = int64_t(img.h) << 15;  // picture centre
  const int64_t w = img.w, h = img.h;
  for (int y = y1; y < y2; ++y) {
    // Offsets of the destination pixel centre, in halves: (2x + 1 - 2cx) / 2.
    const int64_t ry2 = 2 * int64_t(y - cy) + 1;
    const int64_t rx2 = 2 * int64_t(x1 - cx) + 1;
    int64_t u = hw + ((rx2 * fc + ry2 * fs) >> 1);
    int64_t v = hh + ((ry2 * fc - rx2 * fs) >> 1);
    uint32_t* d = gDraw.back + y * kScreenW;
    for (int x = x1; x < x2; ++x, u += fc, v -= fs) {
      const int64_t su = u >> 16, sv = v >> 16;
      if (su < 0 || sv < 0 || su >= w || sv >= h) continue;
      const int64_t col = mirror ? w - 1 - su : su;
      putPx<M, K>(d + x, img.px[size_t(sv * w + col)], st);
    }
  }
}

#define LUMI_DISPATCH(FN, MODE, KEY, ...)                  \
  switch ((MODE) * 2 + ((KEY) ? 1 : 0)) {                  \
    case 0: FN<0, false>(__VA_ARGS__); break;              \
    case 1: FN<0, true>(__VA_ARGS__); break;               \
    case 2: FN<1, false>(__VA_ARGS__); break;              \
    case 3: FN<1, true>(__VA_ARGS__); break;               \
    case 4: FN<2, false>(__VA_ARGS__); break;              \
    case 5: FN<2, true>(__VA_ARGS__); break;               \
    case 6: FN<3, false>(__VA_ARGS__); break;              \
    default: FN<3, true>(__VA_ARGS__); break;              \
  }

// Horizontal run [x1, x2] on row y in the current colour and mode, clipped.
LUMI_INLINE void hspan(int x1, int x2, int y, uint32_t c, FillFn fill, const DrawState& st) {
  if (y < st.clipY1 || y >= st.clipY2) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, st.clipX1);
  x2 = std::min(x2, st.clipX2 - 1);
  if (x1 > x2) return;
  fill(gDraw.back + y * kScreenW + x1, x2 - x1 + 1, c, st);
}

LUMI_INLINE void dot(int x, int y, uint32_t c, FillFn fill, const DrawState& st) {
  if (x < st.clipX1 || x >= st.clipX2 || y < st.clipY1 || y >= st.clipY2) return;
  fill(gDraw.back + y * kScreenW + x, 1, c, st);
}

// Bresenham from (x0, y0) towards (x1, y1), the end point left out (it starts the next edge).
void lineOpen(int x0, int y0, int x1, int y1, uint32_t c, FillFn fill, const DrawState& st) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    dot(x0, y0, c, fill, st);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

int isqrt(int64_t v) {
  if (v <= 0) return 0;
  int64_t r = int64_t(std::sqrt(double(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return int(r);
}

}  // namespace

void resetDraw() {
  DrawState& st = gDraw;
  std::memset(st.back, 0, sizeof st.back);
  st.blendMode = kBlendNone;
  st.blendParam = 255;
  st.key = 0x00FF00;
  st.clipX1 = 0; st.clipY1 = 0; st.clipX2 = kScreenW; st.clipY2 = kScreenH;
  rebuildTables(st);
}

void blendCoverageRow(uint32_t* dst, const uint32_t* src, const uint8_t* cov, int count) {
  // Coverage scales the blend parameter: the pixel is drawn at opacity cov * param / 255.
  DrawState& st = gDraw;
  const int mode = st.blendMode;
  const int p = mode == kBlendNone ? 255 : st.blendParam;
  for (int i = 0; i < count; ++i) {
    const int a = cov ? cov[i] * p / 255 : p;
    if (a == 0) continue;
    const uint32_t s = src[i], d = dst[i];
    const int sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    int r, g, b;
    if (mode == kBlendAdd) {
      r = std::min(255, dr + sr * a / 255); g = std::min(255, dg + sg * a / 255); b = std::min(255, db + sb * a / 255);
    } else if (mode == kBlendSub) {
      r = std::max(0, dr - sr * a / 255); g = std::max(0, dg - sg * a / 255); b = std::max(0, db - sb * a / 255);
    } else {
      r = dr + (sr - dr) * a / 255; g = dg + (sg - dg) * a / 255; b = db + (sb - db) * a / 255;
    }
    dst[i] = uint32_t(r << 16 | g << 8 | b);
  }
}

}  // namespace detail

using namespace detail;

uint32_t* backBuffer() { return gDraw.back; }


void setTransparentColour(int r, int g, int b) { gDraw.key = colour(r, g, b); }

// The whole back buffer, whatever the clip area: a frame never starts with leftovers.
void clearScreen() { std::memset(gDraw.back, 0, sizeof gDraw.back); }

void setBlendMode(int mode, int param) {
  DrawState& st = gDraw;
  st.blendMode = (mode >= kBlendNone && mode <= kBlendSub) ? mode : kBlendNone;
  st.blendParam = std::clamp(param, 0, 255);
  rebuildTables(st);
}

void setClipArea(int x1, int y1, int x2, int y2) {
  DrawState& st = gDraw;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  st.clipX1 = std::clamp(x1, 0, kScreenW);
  st.clipX2 = std::clamp(x2, 0, kScreenW);
  st.clipY1 = std::clamp(y1, 0, kScreenH);
  st.clipY2 = std::clamp(y2, 0, kScreenH);
}

uint32_t colour(int r, int g, int b) {
  return uint32_t(std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255));
}

void drawImage(int x, int y, ImageHandle h, int trans) {
  if (const Image* img = image(h)) blitBlock(x, y, *img, 0, 0, img->w, img->h, false, trans);
}

void drawImageMirrored(int x, int y, ImageHandle h, int trans) {
  if (const Image* img = image(h)) blitBlock(x, y, *img, 0, 0, img->w, img->h, true, trans);
}

void drawImagePart(int dx, int dy, int sx, int sy, int w, int h, ImageHandle hnd, int trans) {
  if (const Image* img = image(hnd)) blitBlock(dx, dy, *img, sx, sy, w, h, false, trans);
}

void drawImageStretched(int x1, int y1, int x2, int y2, ImageHandle h, int trans) {
  const Image* img = image(h);
  if (!img || img->w <= 0 || img->h <= 0 || x1 == x2 || y1 == y2) return;
  // A reversed rectangle draws the picture flipped along that axis.
  const bool mx = x2 < x1, my = y2 < y1;
  if (mx) std::swap(x1, x2);
  if (my) std::swap(y1, y2);
  if (int64_t(x2) - x1 > 1 << 20 || int64_t(y2) - y1 > 1 << 20) return;
  const DrawState& st = gDraw;
  LUMI_DISPATCH(stretchT, st.blendMode, trans != 0, x1, y1, x2 - x1, y2 - y1, mx, my, *img, st);
}

void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle h, int trans, int mirror) {
  const Image* img = image(h);
  if (!img || img->w <= 0 || img->h <= 0) return;
  if (!(scale > 1.0 / 4096) || !(scale < 4096) || !std::isfinite(angle)) return;
  const DrawState& st = gDraw;
  LUMI_DISPATCH(rotateT, st.blendMode, trans != 0, cx, cy, scale, angle, mirror != 0, *img, st);
}

void paintPixel(int x, int y, uint32_t c) { dot(x, y, c, fillFor(gDraw.blendMode), gDraw); }

void paintRect(int x1, int y1, int x2, int y2, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  FillFn f = fillFor(st.blendMode);
  if (fill) {
    const int ya = std::max(y1, st.clipY1), yb = std::min(y2, st.clipY2);
    for (int y = ya; y < yb; ++y) hspan(x1, x2 - 1, y, c, f, st);
    return;
  }
  hspan(x1, x2 - 1, y1, c, f, st);
  if (y2 - 1 > y1) hspan(x1, x2 - 1, y2 - 1, c, f, st);
  const int ya = std::max(y1 + 1, st.clipY1), yb = std::min(y2 - 1, st.clipY2);
  for (int y = ya; y < yb; ++y) {
    dot(x1, y, c, f, st);
    if (x2 - 1 > x1) dot(x2 - 1, y, c, f, st);
  }
}

void paintCircle(int cx, int cy, int r, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  if (r < 0) return;
  FillFn f = fillFor(st.blendMode);
  const int ya = std::max(cy - r, st.clipY1), yb = std::min(cy + r + 1, st.clipY2);
  const int64_t rr = int64_t(r) * r, ri = int64_t(r - 1) * (r - 1);
  for (int y = ya; y < yb; ++y) {
    const int64_t dy = y - cy;
    const int outer = isqrt(rr - dy * dy);
    if (fill) {
      hspan(cx - outer, cx + outer, y, c, f, st);
      continue;
    }
    // The ring: pixels inside radius r but outside radius r - 1, each touched once.
    const int inner = (r >= 1 && dy * dy <= ri) ? isqrt(ri - dy * dy) : -1;
    if (inner < 0) {
      hspan(cx - outer, cx + outer, y, c, f, st);
    } else if (outer > inner) {
      hspan(cx - outer, cx - inner - 1, y, c, f, st);
      hspan(cx + inner + 1, cx + outer, y, c, f, st);
    }
  }
}

void paintTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  FillFn f = fillFor(st.blendMode);
  if (!fill) {
    lineOpen(x1, y1, x2, y2, c, f, st);
    lineOpen(x2, y2, x3, y3, c, f, st);
    lineOpen(x3, y3, x1, y1, c, f, st);
    return;
  }
  // Pixels whose centres lie inside: per row, the span between the edge crossings at y + 0.5.
  const int px[3] = {x1, x2, x3}, py[3] = {y1, y2, y3};
  const int ya = std::max(std::min({y1, y2, y3}), st.clipY1);
  const int yb = std::min(std::max({y1, y2, y3}), st.clipY2);
  for (int y = ya; y < yb; ++y) {
    const double yc = y + 0.5;
    double lo = 1e18, hi = -1e18;
    for (int e = 0; e < 3; ++e) {
      const int ax = px[e], ay = py[e], bx = px[(e + 1) % 3], by = py[(e + 1) % 3];
      if (ay == by) continue;
      if (yc < std::min(ay, by) || yc >= std::max(ay, by)) continue;
      const double x = ax + (yc - ay) * double(bx - ax) / double(by - ay);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (lo > hi) continue;
    const int xa = int(std::ceil(lo - 0.5)), xb = int(std::ceil(hi - 0.5)) - 1;
    if (xa <= xb) hspan(xa, xb, y, c, f, st);
  }
}

}  // namespace plat
