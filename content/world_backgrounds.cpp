// Field backgrounds: 640x480, opaque, wrapping in both directions (the field scrolls them at half
// speed and wraps), kept dim so the tiles read in front.
#include <algorithm>
#include <cstdio>
#include "content/world_style.h"

namespace {

// The wrap helpers below take their periods from these, so each noise cell, masonry block and
// scatter step must divide both sides for the picture to tile seamlessly.
constexpr int W = 640, H = 480;

// A true modulo: v = -3, m = 640 gives 637 where plain % would give -3, so negative offsets wrap
// to the far edge.
int wrapMod(int v, int m) { return ((v % m) + m) % m; }

// Value noise on a lattice of `cell` pixels that wraps at 640x480 (cell divides 160).
int latticeNoise(int x, int y, int cell, uint32_t seed) {
  // Lattice size in cells, e.g. cell 160 gives 4x3 and cell 20 gives 32x24; indices wrap modulo
  // these, so the noise repeats exactly at 640x480.
  int gx = W / cell, gy = H / cell;
  int cx = x / cell, cy = y / cell, fx = x % cell, fy = y % cell;
  auto v = [&](int i, int j) { return int(hashNoise(wrapMod(i, gx), wrapMod(j, gy), seed)); };
  // Smoothstep weights in 0..256.
  auto ease = [&](int f) { int t = f * 256 / cell; return t * t * (768 - 2 * t) / 65536; };
  // ease computes 256*(3u²-2u³) in integers; halfway, f = cell/2 gives t = 128 and a weight of
  // 128.
  int wx = ease(fx), wy = ease(fy);
  int top = v(cx, cy) * (256 - wx) + v(cx + 1, cy) * wx;
  int bottom = v(cx, cy + 1) * (256 - wx) + v(cx + 1, cy + 1) * wx;
  // Each blend multiplies by up to 256, so the two together scale by 65536 and the shift by 16
  // returns 0..255.
  return (top * (256 - wy) + bottom * wy) >> 16;  // 0..255
}

int fractal(int x, int y, uint32_t seed) {
  // Four octaves, each halving the cell and the weight; the weights sum to 15, so dividing by 15
  // keeps 0..255.
  return (latticeNoise(x, y, 160, seed) * 8 + latticeNoise(x, y, 80, seed + 1) * 4 +
          latticeNoise(x, y, 40, seed + 2) * 2 + latticeNoise(x, y, 20, seed + 3)) / 15;
}

// Blocks of masonry in a running bond, periodic in the picture.
void masonry(Canvas& c, const AreaStyle& s, int bw, int bh, int mortarPercent) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Odd rows shift by half a block for a running bond; the sizes passed in (80x40, 40x20,
      // 160x40) all divide 640x480, so the bond wraps.
      int row = y / bh, off = (row & 1) * (bw / 2);
      int bx = wrapMod(x + off, bw), by = y % bh;
      // Reads the colour already there, so the masonry shades the noise field instead of replacing
      // it.
      uint32_t base = c.px[size_t(y) * W + x];
      uint32_t col = base;
      if (bx == bw - 1 || by == bh - 1) col = shadeColour(base, mortarPercent);
      else if (bx == 0 || by == 0) col = mixColour(base, s.sky[2], 90);
      c.px[size_t(y) * W + x] = col;
    }
}

// Scatters small shapes at points of a grid that wraps: one per cell of `step` pixels.
template <class F>
void scatter(int step, uint32_t seed, F draw) {
  for (int gy = 0; gy < H / step; ++gy)
    for (int gx = 0; gx < W / step; ++gx) {
      // One point per cell, jittered within it by the hash; the third hash value, 0..255, lets
      // each caller decide whether and what to draw.
      int x = gx * step + int(hashNoise(gx, gy, seed) % uint32_t(step));
      int y = gy * step + int(hashNoise(gx, gy, seed + 1) % uint32_t(step));
      draw(x, y, int(hashNoise(gx, gy, seed + 2)));
    }
}

// Writes through wrapMod instead of set, so a shape crossing an edge reappears on the opposite
// side and the picture stays tileable.
void wrapSet(Canvas& c, int x, int y, uint32_t col) { c.px[size_t(wrapMod(y, H)) * W + wrapMod(x, W)] = col; }

void wrapDisc(Canvas& c, int cx, int cy, int r, uint32_t col) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r) wrapSet(c, cx + i, cy + j, col);
}

}  // namespace

Canvas drawBackground(const AreaStyle& s) {
  Canvas c(W, H, s.sky[0]);
  uint32_t seed = s.seed * 131;
  // Base: two-tone noise field between the deep and mid colours.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int n = fractal(x, y, seed);
      // Contrast stretch: n below 100 keeps the deep colour, above 180 gives the mid colour, and n
      // = 140 mixes at 127.
      int t = n < 100 ? 0 : n > 180 ? 255 : (n - 100) * 255 / 80;
      c.px[size_t(y) * W + x] = mixColour(s.sky[0], s.sky[1], t);
    }
  switch (s.look) {
    case WallLook::Earth: {
      // Night-blue sky with soft clouds and a few stars.
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          int n = latticeNoise(x, y, 80, seed + 7) + latticeNoise(x, y, 20, seed + 8) / 3;
          // Clouds appear only where the summed noise, at most 340, passes 220, and their mix
          // weight is capped at 150.
          if (n > 220) c.px[size_t(y) * W + x] = mixColour(s.sky[1], s.sky[2], std::min(150, (n - 220) * 4));
        }
      scatter(40, seed + 9, [&](int x, int y, int v) {
        // Cells with v below 120 get a star, mixed further toward white as v rises.
        if (v < 120) wrapSet(c, x, y, mixColour(s.sky[2], 0xffffff, v));
      });
      break;
    }
    case WallLook::StoneBricks:
    case WallLook::RedBricks:
      // Red bricks use 40x20 blocks, every other masonry look here 80x40.
      masonry(c, s, s.look == WallLook::RedBricks ? 40 : 80, s.look == WallLook::RedBricks ? 20 : 40, 55);
      scatter(40, seed + 4, [&](int x, int y, int v) {
        // Patches of moss or soot on the masonry.
        uint32_t m = mixColour(s.sky[1], s.look == WallLook::RedBricks ? s.sky[0] : s.top[0], 70);
        if (v < 90)
          for (int j = -3; j <= 3; ++j)
            for (int i = -5; i <= 5; ++i)
              if (i * i + 3 * j * j <= 25 && ((i + j) & 1)) wrapSet(c, x + i, y + j, m);
      });
      break;
    case WallLook::CaveRock:
      scatter(32, seed + 4, [&](int x, int y, int v) {
        // Disc radius runs 2..5 from v; the smallest values also add a highlight pixel up and to
        // the left.
        if (v < 70) wrapDisc(c, x, y, 2 + v % 4, mixColour(s.sky[1], s.accent[0], 90));
        if (v < 20) wrapSet(c, x - 1, y - 1, mixColour(s.sky[2], s.accent[2], 80));
      });
      break;
    case WallLook::Blocks:
    case WallLook::DarkStone:
      masonry(c, s, 80, 40, 50);
      if (s.look == WallLook::DarkStone)
        scatter(80, seed + 4, [&](int x, int y, int v) {
          // Each streak is 6 pixels long, its vertical offset (i*v)%5 bending it differently per
          // cell.
          if (v < 100) for (int i = 0; i < 6; ++i) wrapSet(c, x + i, y + (i * v) % 5, mixColour(s.sky[1], s.accent[0], 120));
        });
      break;
    case WallLook::Metal:
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          uint32_t& p = c.px[size_t(y) * W + x];
          // Panels are 80x60: first row and column lighter, last ones shaded, and rivets 6 pixels
          // in from the corners.
          if (x % 80 == 0 || y % 60 == 0) p = mixColour(p, s.sky[2], 110);
          else if (x % 80 == 79 || y % 60 == 59) p = shadeColour(p, 50);
          if ((x % 80 == 6 || x % 80 == 73) && (y % 60 == 6 || y % 60 == 53)) p = s.sky[2];
        }
      // Pipes across the panels.
      for (int x = 0; x < W; ++x)
        for (int j = 0; j < 8; ++j) {
          // Two 8-row pipes at rows 200 and 420, their top 3 rows lighter.
          uint32_t col = mixColour(s.sky[1], s.sky[2], j < 3 ? 140 : 40);
          c.px[size_t(200 + j) * W + x] = col;
          c.px[size_t(420 + j) * W + x] = col;
        }
      break;
    case WallLook::Ice:
      scatter(80, seed + 4, [&](int x, int y, int v) {
        // Icicles 20..49 pixels tall, widest at the top with half-width h/5 and tapering to a
        // point; the left half is mixed more strongly.
        int h = 20 + v % 30;
        for (int j = 0; j < h; ++j)
          for (int i = -(h - j) / 5; i <= (h - j) / 5; ++i)
            wrapSet(c, x + i, y + j, mixColour(s.sky[1], s.accent[1], i < 0 ? 90 : 50));
      });
      scatter(20, seed + 5, [&](int x, int y, int v) { if (v < 40) wrapSet(c, x, y, mixColour(s.sky[2], 0xffffff, 90)); });
      break;
    case WallLook::Sandstone:
      masonry(c, s, 160, 40, 55);
      scatter(80, seed + 4, [&](int x, int y, int v) {
        uint32_t g = mixColour(s.sky[1], s.accent[0], 110);
        // v below 90 draws a bar with a small disc above, 90..159 a post with a crossbar, and
        // higher values nothing.
        if (v < 90) { for (int i = -5; i <= 5; ++i) wrapSet(c, x + i, y, g); wrapDisc(c, x, y - 4, 2, g); }
        else if (v < 160) { for (int j = -6; j <= 6; ++j) wrapSet(c, x, y + j, g); for (int i = -4; i <= 4; ++i) wrapSet(c, x + i, y - 6, g); }
      });
      break;
    case WallLook::Void:
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          int n = latticeNoise(x, y, 160, seed + 7) + latticeNoise(x, y, 40, seed + 8) / 2;
          // Glow only where the summed noise passes 200, its weight capped at 150.
          if (n > 200) c.px[size_t(y) * W + x] = mixColour(c.px[size_t(y) * W + x], s.sky[2], std::min(150, (n - 200) * 3));
        }
      scatter(20, seed + 9, [&](int x, int y, int v) {
        if (v < 60) wrapSet(c, x, y, mixColour(s.sky[2], 0xffffff, 60 + v));
        // The rarest cells, v below 6, get a four-pixel cross around the star.
        if (v < 6) { wrapSet(c, x + 1, y, s.sky[2]); wrapSet(c, x - 1, y, s.sky[2]); wrapSet(c, x, y + 1, s.sky[2]); wrapSet(c, x, y - 1, s.sky[2]); }
      });
      break;
  }
  for (auto& p : c.px) p = safeColour(p);
  return c;
}

int writeBackgrounds(const std::string& out) {
  int n = 0;
  const AreaStyle* styles = areaStyles(&n);
  int rc = 0;
  for (int i = 0; i < n; ++i) {
    std::string path = out + "/data/bg_field_" + styles[i].info().stem + ".png";
    // A failed write is reported and the loop carries on, so the other backgrounds are still
    // written while the result becomes 1.
    if (drawBackground(styles[i]).save(path) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", path.c_str());
      rc = 1;
    }
  }
  return rc;
}
