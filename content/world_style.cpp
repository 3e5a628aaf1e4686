/*
 * Holds the fixed table of per-area styles and the colour and texture functions that the tile,
 * background, banner and thumbnail generators draw with. areaStyles and areaStyleByStem both hand
 * out entries of the same static kStyles array, and a static_assert ties its length to the area
 * count. wallPixel turns a style's look, wall palette, seed and a variant number into one pixel of
 * a 32-pixel-square wall texture. It uses hashNoise throughout, and cellDistances for the
 * rock-cell looks. Its result goes through safeColour, so a wall pixel never equals the colour
 * key.
 */
#include "content/world_style.h"
#include <cstring>

namespace {

// Eleven areas in the order of the game's area table. Palettes stay dim in the backgrounds and
// bright in the tiles so the walkable layer always reads in front.
const AreaStyle kStyles[] = {
    {AreaId::Home, WallLook::Earth,
     {0x2a1a10, 0x5a3a22, 0x7a5232, 0x9a6e44}, {0x2e6a1e, 0x4a9a2a, 0x7cc448},
     {0x8a6a2a, 0xd0a040, 0xf8e080}, {0x4a2e18, 0x8a5a30, 0xb88450},
     {0x1a2a48, 0x2c4670, 0x4a6a98}, 11},
    {AreaId::Practice, WallLook::StoneBricks,
     {0x1c1e1c, 0x4a4e4a, 0x6a706a, 0x8e948c}, {0x2a4a1c, 0x44702a, 0x6a9a3a},
     {0x6a5a2a, 0xc0a040, 0xf0e0a0}, {0x3e2a18, 0x7a5430, 0xa87c4c},
     {0x101614, 0x1c2620, 0x2a382e}, 23},
    {AreaId::Slime, WallLook::CaveRock,
     {0x0c1e18, 0x1e4034, 0x2e5a48, 0x44806a}, {0x2a7a1a, 0x54b42a, 0x9ae05a},
     {0x3a8a6a, 0x6ad0a0, 0xb0f8d8}, {0x2e3a22, 0x566a3a, 0x7e9a56},
     {0x06120e, 0x0e221a, 0x18342a}, 37},
    {AreaId::Main, WallLook::Blocks,
     {0x141a28, 0x34405a, 0x4c5a7a, 0x6e80a2}, {0x3a4a6a, 0x5a6e94, 0x8aa0c4},
     {0x6a5a9a, 0xa08ad8, 0xd8ccff}, {0x3a2c24, 0x6e5444, 0x9a7a62},
     {0x0a0e1a, 0x141c30, 0x222e48}, 41},
    {AreaId::Castle, WallLook::RedBricks,
     {0x2a1010, 0x6a2a22, 0x8e3e30, 0xb46048}, {0x5a5a62, 0x8a8a94, 0xb8b8c4},
     {0x8a6a1a, 0xd8a830, 0xffe890}, {0x3a2214, 0x6e4424, 0x9a6638},
     {0x160a0a, 0x2a1414, 0x3e2020}, 53},
    {AreaId::Trap, WallLook::Metal,
     {0x181c20, 0x3e464e, 0x5a646e, 0x8a96a2}, {0x6a5a1a, 0xc0a020, 0xf0d850},
     {0x8a2a1a, 0xd04a2a, 0xff9a6a}, {0x2a3036, 0x4e5862, 0x7a8692},
     {0x0c1012, 0x161e22, 0x222c32}, 67},
    {AreaId::Inertia, WallLook::Ice,
     {0x1a3048, 0x3a6a94, 0x5a94c4, 0x9accf0}, {0xa8c8e0, 0xd8ecf8, 0xf4fcff},
     {0x3a5aa0, 0x6a9ae8, 0xc0e0ff}, {0x3a4a5a, 0x5e7488, 0x8aa2b8},
     {0x08142a, 0x10223e, 0x1c3456}, 71},
    {AreaId::Relic, WallLook::Sandstone,
     {0x3a2a14, 0x8a6a3a, 0xb08a4e, 0xd4b070}, {0x8a6a3a, 0xc8a060, 0xecd090},
     {0x1a6a6a, 0x2aa8a0, 0x7ae8d8}, {0x4a3418, 0x7e5a2e, 0xa8804a},
     {0x1a120a, 0x2c2014, 0x40301e}, 83},
    {AreaId::Labyrinth, WallLook::DarkStone,
     {0x08080c, 0x1e1e28, 0x2e2e3c, 0x464658}, {0x2a2a3a, 0x44445a, 0x66668a},
     {0x6a1a2a, 0xb0304a, 0xf07a90}, {0x241c1c, 0x3e3232, 0x5a4a4a},
     {0x040406, 0x0a0a10, 0x12121c}, 97},
    {AreaId::Hidden, WallLook::Void,
     {0x120820, 0x301a50, 0x4a2a74, 0x6e46a0}, {0x5a2a8a, 0x8a4ac8, 0xc890f0},
     {0x2a8a9a, 0x4ad0e0, 0xb0f8ff}, {0x2a1a3a, 0x48305e, 0x6a4a88},
     {0x06020c, 0x100820, 0x1c1034}, 101},
    {AreaId::Demo, WallLook::Blocks,
     {0x10282a, 0x2a5a5a, 0x3e7a78, 0x5aa09a}, {0x2a6a2a, 0x46a03a, 0x7ad060},
     {0x9a6a1a, 0xe0a030, 0xffe080}, {0x4a2e18, 0x8a5a30, 0xb88450},
     {0x0e1a2a, 0x1a3048, 0x2a4668}, 113},
};

// Nearest and second-nearest distance (squared) to a few points in a 32x32 cell that wraps.
void cellDistances(int x, int y, uint32_t seed, int points, int& d1, int& d2, int& nearest) {
  // Both distances start far above any real one, so with zero points they stay at 1 << 30 and
  // nearest stays 0.
  d1 = d2 = 1 << 30;
  nearest = 0;
  for (int i = 0; i < points; ++i) {
    // Point positions depend only on the index i and the seed, so a repeat call with the same seed
    // finds the same points.
    int px = int(hashNoise(i, 1, seed) & 31), py = int(hashNoise(i, 2, seed) & 31);
    int dx = x - px, dy = y - py;
    // Wraps the offset into -16..16 so the pattern tiles seamlessly across cell edges. For
    // example, x = 30 and px = 2 give dx = 28, which becomes -4.
    if (dx > 16) dx -= 32;
    if (dx < -16) dx += 32;
    if (dy > 16) dy -= 32;
    if (dy < -16) dy += 32;
    int d = dx * dx + dy * dy;
    // A new nearest point pushes the previous nearest distance down into d2.
    if (d < d1) { d2 = d1; d1 = d; nearest = i; }
    else if (d < d2) d2 = d;
  }
}

}  // namespace

// Returns the static table itself; count receives its length.
const AreaStyle* areaStyles(int* count) {
  *count = int(sizeof kStyles / sizeof kStyles[0]);
  return kStyles;
}

// Linear search by stem compared with strcmp; it returns nullptr when no area matches.
const AreaStyle* areaStyleByStem(const char* stem) {
  for (const AreaStyle& s : kStyles)
    if (!std::strcmp(s.info().stem, stem)) return &s;
  return nullptr;
}

// Keeps the table in step with the area table, which areaStyles' callers index in parallel.
static_assert(sizeof kStyles / sizeof kStyles[0] == kAreaCount, "one style per area");

// Blends each 8-bit channel separately. For example, channel values 0 and 255 with t = 128 give
// 128. t = 0 returns a's channels and t = 255 returns b's.
uint32_t mixColour(uint32_t a, uint32_t b, int t) {
  auto ch = [&](int sh) {
    int ca = int((a >> sh) & 0xFF), cb = int((b >> sh) & 0xFF);
    return uint32_t(ca + (cb - ca) * t / 255) << sh;
  };
  return ch(16) | ch(8) | ch(0);
}

// Scales each channel by percent/100 with truncation. For example, 0x804020 at 50 becomes
// 0x402010.
uint32_t shadeColour(uint32_t c, int percent) {
  return rgb(int((c >> 16) & 0xFF) * percent / 100, int((c >> 8) & 0xFF) * percent / 100,
             int(c & 0xFF) * percent / 100);
}

uint32_t wallPixel(const AreaStyle& s, int x, int y, int variant) {
  const uint32_t* w = s.wall;
  // Multiplying the seed by 7 and adding the variant gives each variant of an area its own noise.
  uint32_t seed = s.seed * 7 + uint32_t(variant);
  int n = int(hashNoise(x, y, seed));
  uint32_t c = w[2];
  switch (s.look) {
    case WallLook::Earth: {
      // A coarse patch value for each 4-pixel block, taken over an 8-by-8 grid, so the patches
      // repeat every 32 pixels and the cell stays seamless.
      int patch = int(hashNoise((x >> 2) & 7, (y >> 2) & 7, seed));
      c = patch < 70 ? w[1] : patch > 205 ? w[3] : w[2];
      // Pebbles: small rounded stones in fixed spots.
      static const int kPebbles[][3] = {{7, 9, 3}, {22, 20, 4}, {12, 26, 2}, {27, 5, 2}};
      for (const auto& p : kPebbles) {
        // Variants shift the pebbles 3 pixels to the right per step. A pebble's upper half is lit
        // and its lower half shaded. The pixel just below a pebble's edge gets the outline colour
        // as a shadow, and later pebbles overwrite earlier ones.
        int dx = x - p[0] - variant * 3, dy = y - p[1];
        if (dx * dx + dy * dy <= p[2] * p[2]) c = dy < 0 ? mixColour(w[3], 0xb0a090, 120) : mixColour(w[2], 0x908070, 90);
        else if (dx * dx + (dy - 1) * (dy - 1) <= p[2] * p[2]) c = w[0];
      }
      // Sparse single-pixel specks from the per-pixel noise go on top of everything else.
      if (n < 14) c = w[0];
      else if (n > 246) c = w[3];
      break;
    }
    case WallLook::StoneBricks:
    case WallLook::RedBricks: {
      // Both looks use 8-pixel-tall, 16-pixel-wide bricks, so a cell holds 2 bricks per row and 4
      // rows. Odd rows shift by half a brick: row 1 uses off = 8.
      int bh = 8, bw = s.look == WallLook::RedBricks ? 16 : 16;
      int row = y / bh, off = (row & 1) * (bw / 2);
      int bx = (x + off) % bw, by = y % bh;
      // Brick shade is hashed from the brick column and row, so every pixel of one brick gets the
      // same tone.
      int brick = int(hashNoise(((x + off) / bw) & 3, row, seed));
      c = brick < 80 ? mixColour(w[2], w[1], 90) : brick > 200 ? mixColour(w[2], w[3], 70) : w[2];
      // The bottom row and right column of each brick are mortar; RedBricks tints it.
      if (by == bh - 1 || bx == bw - 1) c = s.look == WallLook::RedBricks ? mixColour(w[0], 0x807060, 90) : w[0];
      else if (by == 0 || bx == 0) c = w[3];
      else if (by == bh - 2) c = w[1];
      // Speckles are kept off the mortar lines.
      if (n < 18 && by != bh - 1 && bx != bw - 1) c = w[1];
      if (s.look == WallLook::StoneBricks && variant == 1) {
        // Mossy patches creep over the bricks.
        int m = int(hashNoise((x >> 1) & 15, (y >> 1) & 15, seed + 5));
        // Moss is drawn only in the StoneBricks second variant and leaves the top 5 rows bare.
        if (m > 190 && y > 4) c = m > 230 ? s.top[2] : s.top[1];
      }
      break;
    }
    case WallLook::CaveRock:
    case WallLook::Void: {
      int d1, d2, near;
      // Five wrapped cell points split the tile into rocks. edge (d2 - d1) is small near the
      // border between two rocks, and those border pixels are drawn as cracks.
      cellDistances(x, y, seed, 5, d1, d2, near);
      int edge = d2 - d1;
      int tone = int(hashNoise(near, 9, seed));
      c = tone < 90 ? w[1] : w[2];
      // Light from above: the upper part of every rock is lighter.
      int px = int(hashNoise(near, 1, seed) & 31), py = int(hashNoise(near, 2, seed) & 31);
      (void)px;
      // dy is the wrapped vertical offset from the nearest rock's centre.
      int dy = y - py;
      if (dy > 16) dy -= 32;
      if (dy < -16) dy += 32;
      // Pixels more than 3 rows above their rock's centre, and still near it (d1 < 60), get the
      // light tone.
      if (dy < -3 && d1 < 60) c = w[3];
      // Edge tests come after the lighting, so the cracks stay dark over lit rock.
      if (edge < 12) c = w[0];
      else if (edge < 26) c = mixColour(c, w[0], 110);
      // Void adds rare accent sparkles and tints the band just outside the dark cracks.
      if (s.look == WallLook::Void && n > 250) c = s.accent[2];
      else if (s.look == WallLook::Void && edge >= 12 && edge < 18) c = mixColour(w[0], s.accent[0], 140);
      break;
    }
    case WallLook::Blocks:
    case WallLook::DarkStone: {
      // 16-pixel blocks give 2 by 2 per cell, and each block's shade is hashed from its block
      // coordinates. The bevel runs light on the top and left edges, dark on the bottom and right.
      int bs = 16, bx = x % bs, by = y % bs;
      int block = int(hashNoise(x / bs, y / bs, seed));
      c = block < 90 ? mixColour(w[2], w[1], 80) : w[2];
      if (bx == 0 || by == 0) c = w[3];
      else if (bx == bs - 1 || by == bs - 1) c = w[0];
      else if (bx == bs - 2 || by == bs - 2) c = w[1];
      if (n < 20 && bx > 0 && by > 0) c = w[1];
      // The DarkStone second variant scatters accent dots wherever 3x + 5y is a multiple of 29.
      if (s.look == WallLook::DarkStone && variant == 1 && (x * 3 + y * 5) % 29 == 0) c = s.accent[0];
      break;
    }
    case WallLook::Metal: {
      // A lighter line every 4 rows, then a bevelled border on the full 32-pixel cell.
      c = (y % 4 == 0) ? mixColour(w[2], w[3], 60) : w[2];
      if (x == 0 || y == 0) c = w[3];
      else if (x == 31 || y == 31) c = w[0];
      else if (x == 30 || y == 30) c = w[1];
      static const int kRivets[][2] = {{4, 4}, {27, 4}, {4, 27}, {27, 27}};
      for (const auto& r : kRivets) {
        int dx = x - r[0], dy = y - r[1];
        if (dx * dx + dy * dy <= 2) c = (dx + dy < 0) ? w[3] : w[1];
        else if (dx * dx + dy * dy <= 4 && dx + dy > 0) c = w[0];
      }
      // The second variant adds a diagonal grille inside 7..24 on both axes.
      if (variant == 1 && x > 6 && x < 25 && y > 6 && y < 25 && ((x + y) & 3) == 0) c = w[1];
      break;
    }
    case WallLook::Ice: {
      // Diagonal streaks along x + y repeat every 32 pixels, so they meet across cell edges: d < 2
      // or d == 16.
      int d = (x + y) & 31;
      c = w[2];
      if (d < 2 || (d > 15 && d < 17)) c = w[3];
      // f == 0 picks lines with slope 2; the +64 keeps the sum non-negative before masking.
      int f = (x * 2 - y + 64) & 31;
      if (f == 0) c = w[1];
      int patch = int(hashNoise((x >> 3) & 3, (y >> 3) & 3, seed));
      // The patch darkening only touches pixels still at the base colour, leaving the streaks as
      // they are.
      if (patch < 80 && c == w[2]) c = mixColour(w[2], w[1], 100);
      if (n > 250) c = s.top[2];
      break;
    }
    case WallLook::Sandstone: {
      // Blocks 32 wide and 16 tall, with odd rows shifted by 16, so each cell shows one block per
      // row.
      int row = y / 16, off = (row & 1) * 16;
      int bx = (x + off) % 32, by = y % 16;
      c = (by % 4 == 0) ? mixColour(w[2], w[1], 60) : w[2];
      if (by == 15 || bx == 31) c = w[0];
      else if (by == 0 || bx == 0) c = w[3];
      if (variant == 1 && by > 3 && by < 12 && bx > 10 && bx < 22) {
        // Carved glyph: a small eye-like ring.
        int gx = bx - 16, gy = by - 8;
        // An ellipse measure centred on the block (16, 8), squashed vertically by the factor 2.
        // The ring 12 < r < 26 is drawn in the shadow colour and the centre r <= 2 in the accent
        // colour.
        int r = gx * gx + 2 * gy * gy;
        if (r > 12 && r < 26) c = w[1];
        if (r <= 2) c = s.accent[1];
      }
      if (n < 12) c = w[1];
      break;
    }
  }
  // Every look ends here, so no texture pixel can equal the colour key.
  return safeColour(c);
}
