// A small RGB picture for drawing the pack's art by code. Pure green (0,255,0) is transparent
// in the game, so art never uses it except as the background of sprites.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kKey = 0x00FF00;  // colour key

inline uint32_t rgb(int r, int g, int b) {
  auto c = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

struct Canvas {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  Canvas() = default;
  Canvas(int w_, int h_, uint32_t fill = kKey) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
  uint32_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? kKey : px[size_t(y) * w + x]; }
  void set(int x, int y, uint32_t c) { if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = c; }
  void fillRect(int x, int y, int rw, int rh, uint32_t c);
  void rect(int x, int y, int rw, int rh, uint32_t c);  // outline
  void disc(int cx, int cy, int r, uint32_t c);
  void ellipse(int cx, int cy, int rx, int ry, uint32_t c);
  void line(int x0, int y0, int x1, int y1, uint32_t c);
  void blit(const Canvas& src, int dx, int dy, bool keyed = true);  // keyed: skip kKey pixels
  void outline(uint32_t c);  // draws c around every non-key pixel that touches the key
  // Saturating per-channel add (glows on black for additively drawn pictures).
  void add(int x, int y, uint32_t c);
  // Mixes c over the pixel with weight a (0..256); over a key pixel it just sets c.
  void blend(int x, int y, uint32_t c, int a);
  // Fills the polygon (even-odd, pixel centres) with c.
  void fillPoly(const double* xs, const double* ys, int n, uint32_t c);
  // Copies the rectangle (sx, sy, rw, rh) of src to (dx, dy); keyed skips kKey pixels.
  void blitPart(const Canvas& src, int sx, int sy, int rw, int rh, int dx, int dy, bool keyed = true);
  // Writes a PNG (24-bit) or, for names ending in .bmp, a 24-bit BMP; creates folders. 0 ok.
  int save(const std::string& path) const;
};

// Deterministic noise for textures: same (x, y, seed) -> same value in 0..255.
uint32_t hashNoise(int x, int y, uint32_t seed);
