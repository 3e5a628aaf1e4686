/*
 * Implements Canvas drawing over px, a row-major vector where pixel (x, y) sits at y*w+x as
 * 0xRRGGBB and kKey marks transparency. Shapes write through set, and add and blend test bounds
 * themselves, so a shape partly off the picture is clipped rather than rejected. blit, blitPart
 * and outline treat kKey as empty space, add treats it as black, and blend simply overwrites it.
 * save picks the BMP writer here or plat::savePng from the file name's ending.
 */
#include "content/canvas.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "platform/platform.h"

void Canvas::fillRect(int x, int y, int rw, int rh, uint32_t c) {
  // A zero or negative rw or rh draws nothing because the loops never run.
  for (int j = y; j < y + rh; ++j)
    for (int i = x; i < x + rw; ++i) set(i, j, c);
}

void Canvas::rect(int x, int y, int rw, int rh, uint32_t c) {
  // Corners are written twice and, for rh or rw of 1, both edges land on the same pixels; with a
  // plain set this changes nothing.
  for (int i = x; i < x + rw; ++i) { set(i, y, c); set(i, y + rh - 1, c); }
  for (int j = y; j < y + rh; ++j) { set(x, j, c); set(x + rw - 1, j, c); }
}

void Canvas::disc(int cx, int cy, int r, uint32_t c) { ellipse(cx, cy, r, r, c); }

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint32_t c) {
  // A zero or negative radius draws one pixel instead of dividing by zero in the ellipse test
  // below.
  if (rx <= 0 || ry <= 0) { set(cx, cy, c); return; }
  // Each offset in the bounding box is kept when i²/rx² + j²/ry² <= 1; for rx = ry = 2, offset
  // (1,1) gives 0.5 and is drawn, while (2,1) gives 1.25 and is not.
  for (int j = -ry; j <= ry; ++j)
    for (int i = -rx; i <= rx; ++i)
      if (double(i) * i / (double(rx) * rx) + double(j) * j / (double(ry) * ry) <= 1.0) set(cx + i, cy + j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
  // Bresenham with dy kept negative, so the single err = dx + dy tracks both axes.
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    // The end test follows set, so the last point is drawn and a zero-length line gives one pixel.
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    // Both steps may fire on one pass for a diagonal move; (0,0) to (2,1) visits (0,0), (1,1),
    // (2,1).
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::blit(const Canvas& src, int dx, int dy, bool keyed) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      uint32_t c = src.px[size_t(y) * src.w + x];
      if (keyed && c == kKey) continue;
      set(dx + x, dy + y, c);
    }
}

void Canvas::outline(uint32_t c) {
  // Marks go into a copy so pixels coloured in this pass don't count as opaque neighbours for
  // later ones; otherwise the border would spread across the whole key area.
  std::vector<uint32_t> out = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (get(x, y) != kKey) continue;
      // Only the four edge neighbours count, so the border is one pixel thick with no diagonal
      // corners.
      bool near = (x > 0 && get(x - 1, y) != kKey) || (x + 1 < w && get(x + 1, y) != kKey) ||
                  (y > 0 && get(x, y - 1) != kKey) || (y + 1 < h && get(x, y + 1) != kKey);
      if (near) out[size_t(y) * w + x] = c;
    }
  px.swap(out);
}

void Canvas::add(int x, int y, uint32_t c) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  uint32_t& p = px[size_t(y) * w + x];
  // A key pixel counts as black, so light added onto transparency starts from zero.
  uint32_t base = p == kKey ? 0 : p;
  int r = int((base >> 16) & 0xFF) + int((c >> 16) & 0xFF);
  int g = int((base >> 8) & 0xFF) + int((c >> 8) & 0xFF);
  int b = int(base & 0xFF) + int(c & 0xFF);
  // rgb clamps each channel sum, so red 200 + 100 gives 255 rather than spilling into another
  // channel.
  p = rgb(r, g, b);
}

void Canvas::blend(int x, int y, uint32_t c, int a) {
  if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
  uint32_t& p = px[size_t(y) * w + x];
  if (p == kKey || a >= 256) { p = c; return; }
  auto ch = [&](int s) {
    int d = int((p >> s) & 0xFF), v = int((c >> s) & 0xFF);
    // Linear per channel: d = 100, v = 200, a = 128 gives 100 + 100*128/256 = 150.
    return d + ((v - d) * a) / 256;
  };
  p = rgb(ch(16), ch(8), ch(0));
}

void Canvas::fillPoly(const double* xs, const double* ys, int n, uint32_t c) {
  if (n < 3) return;
  double y0 = ys[0], y1 = ys[0];
  for (int i = 1; i < n; ++i) { y0 = std::min(y0, ys[i]); y1 = std::max(y1, ys[i]); }
  std::vector<double> cross;
  for (int y = std::max(0, int(std::floor(y0))); y <= std::min(h - 1, int(std::ceil(y1))); ++y) {
    // Each row is sampled at its pixel centre.
    double sy = y + 0.5;
    cross.clear();
    for (int i = 0, j = n - 1; i < n; j = i++) {
      // An edge counts only when exactly one end lies at or below sy, so a vertex on the scanline
      // counts once and a horizontal edge never reaches the division.
      if ((ys[i] <= sy) != (ys[j] <= sy))
        cross.push_back(xs[j] + (sy - ys[j]) * (xs[i] - xs[j]) / (ys[i] - ys[j]));
    }
    std::sort(cross.begin(), cross.end());
    // Sorted crossings pair into inside spans; pixel x is filled when its centre x+0.5 lies in the
    // span, so crossings 2.3 and 5.0 fill x = 2..4.
    for (size_t k = 0; k + 1 < cross.size(); k += 2)
      for (int x = int(std::ceil(cross[k] - 0.5)); x + 0.5 <= cross[k + 1]; ++x) set(x, y, c);
  }
}

void Canvas::blitPart(const Canvas& src, int sx, int sy, int rw, int rh, int dx, int dy, bool keyed) {
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      // get returns kKey outside src, so with keyed on, any part of the rectangle beyond src is
      // skipped.
      uint32_t c = src.get(sx + x, sy + y);
      if (keyed && c == kKey) continue;
      set(dx + x, dy + y, c);
    }
}

static int saveBmp(const std::string& path, const Canvas& c) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return -1;
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes, stored as 16.
  int rowBytes = (c.w * 3 + 3) & ~3;
  uint32_t dataSize = uint32_t(rowBytes) * c.h, fileSize = 54 + dataSize;
  unsigned char hdr[54] = {'B', 'M'};
  auto put32 = [&](int off, uint32_t v) { for (int i = 0; i < 4; ++i) hdr[off + i] = (v >> (8 * i)) & 0xFF; };
  // A positive height marks bottom-up rows, which is why the loop below starts at the last row.
  put32(2, fileSize); put32(10, 54); put32(14, 40); put32(18, uint32_t(c.w)); put32(22, uint32_t(c.h));
  hdr[26] = 1; hdr[28] = 24; put32(34, dataSize);
  std::fwrite(hdr, 1, 54, f);
  std::vector<unsigned char> row(rowBytes, 0);
  for (int y = c.h - 1; y >= 0; --y) {
    for (int x = 0; x < c.w; ++x) {
      uint32_t p = c.px[size_t(y) * c.w + x];
      // BMP stores each pixel as blue, green, red.
      row[x * 3] = p & 0xFF; row[x * 3 + 1] = (p >> 8) & 0xFF; row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  return std::fclose(f) == 0 ? 0 : -1;
}

int Canvas::save(const std::string& path) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Only a lowercase .bmp ending selects BMP; every other name goes to the PNG writer.
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0) return saveBmp(path, *this);
  return plat::savePng(path.c_str(), px.data(), w, h);
}

uint32_t hashNoise(int x, int y, uint32_t seed) {
  // Coordinates and seed are multiplied by odd constants with 32-bit wraparound, then xor-shifts
  // fold high bits down before the low 8 bits are kept.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return (h ^ (h >> 16)) & 0xFF;
}
