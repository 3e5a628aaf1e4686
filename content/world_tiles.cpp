// Area tilesets: 224 cells of 32x32, 8 per row. Every area uses the same index convention
// (world/tile_indices.h names it), so the rooms share one kind list and the game's fixed edits write
// the right picture in every area.
//
//   index      picture                                   kind in the shared room list
//   0          empty                                     0
//   1          plain block (hidden/crumbling/made blocks) 30 solid
//   2          shuttling platform (moving objects 0-3)   0 (drawn by the objects)
//   3          blinking platform (moving objects 4-7)    0
//   4, 5, 6    step: left half, middle, right half       20 one-way
//   7          save crystal that appears after a boss     5 recovery + save
//   8          wall                                       30
//   9          ground top (surface material)              30
//   10         wall, second look (moss, carving, plates)  30
//   11, 12     ground top, left / right rounded end       30
//   13         ceiling underside                          30
//   14         pillar                                     30
//   15         deep wall                                  30
//   16, 20, 18 one-way platform: left end, middle, right  20
//   17         one-way platform, single cell              20
//   19         rope bridge plank                          20
//   21         spikes pointing up                         22
//   22         spikes pointing down                       22
//   23         crumbling floor                            23
//   24         cracked wall (breakable)                   21
//   25         hidden block, revealed from above          17 (looks like the background)
//   26         hidden block, revealed from below          18 (looks like the background)
//   27         secret wall (looks like 8, passable)       16
//   28         secret ground (looks like 9, passable)     16
//   29         cracked ground top (breakable)             21
//   30         framed block (unbreakable)                 30
//   31         revealed secret foothold                   30
//   32         platform stopper post                      9  (passable; turns moving platforms)
//   33         back wall                                  10 (passable; boxes and switches still show)
//   34..47     props: window, torch, bush, flowers, grass, mushroom, rocks, fence, vine,
//              stalactite, chain, banner, crystals, signpost                        11..15
//   48..63     props: roof L/M/R, house wall, house window, chimney, trunk, crown M/L/R,
//              background pillar and capital, lamp top and post, cobweb, bones   11..15
//   160..167   icon spots, upper half: sign, shop, recovery, return, save, door,
//              home door, locked door                    1..8 in that order
//   168..175   their lower halves                          13 (decoration)
//   176..179   hub doors (Relic, Castle, Inertia, Trap emblems), upper   6
//   184..187   their lower halves                          13
//   192 / 200  plain stone door, upper / lower              6 / 13
//   208 / 216  surface door, upper / lower                  6 / 13
//   209 / 217  dungeon gate, upper / lower                  6 / 13
//   64..87     the same pictures over the back wall, for caves and halls lined with it:
//              64 one-way middle, 65 left end, 66 right end (20); 67 spikes up (22);
//              68 stalactite (15); 69 mushroom (11); 70 crystals (12); 71 rocks (13);
//              72 sign (1); 73 return (4); 74 locked door (8); 75 door (6);
//              76 recovery (3); 77 save (5); 78 torch (12); 79 chain (15);
//              80..85 the lower halves of 72..77 (13); 86 bones (13); 87 cobweb (15)
//   88..90 / 96..98  a 3x2 tree crown (11)
//   91..95, 99..159, 180..183, 188..191, the rest of rows 24..27: free (transparent)
#include <cstdio>
#include "content/world_style.h"
#include "world/tile_indices.h"

namespace {

// Cell size in pixels, on both axes.
constexpr int T = 32;

// The sheet is 256 by 896 pixels: 8 columns by 28 rows of cells, 224 in all. It starts filled with
// kKey, so any cell never put stays key-coloured.
struct TileSheet {
  Canvas sheet{256, 896, kKey};
  // Cell index to position: for example, 13 lands at (160, 32), column 5 of row 1.
  void put(int index, const Canvas& c) { sheet.blit(c, (index % 8) * T, (index / 8) * T, false); }
  // Puts a 32x64 picture as an upper cell and the cell 8 indices later.
  void putTall(int upper, const Canvas& c) {
    Canvas top(T, T), bottom(T, T);
    for (int y = 0; y < T; ++y)
      for (int x = 0; x < T; ++x) {
        top.set(x, y, c.get(x, y));
        bottom.set(x, y, c.get(x, y + T));
      }
    put(upper, top);
    put(upper + 8, bottom);
  }
};

// These looks get a wavy surface band and hanging shadows under ceilings; the others get a flat
// 6-pixel band.
bool organicTop(WallLook l) {
  return l == WallLook::Earth || l == WallLook::StoneBricks || l == WallLook::CaveRock ||
         l == WallLook::Ice || l == WallLook::Void;
}

// percent darkens the whole texture. The deep wall uses 62, framedBlock 80, and the back wall and
// window 45; 100 skips shading.
Canvas wallCell(const AreaStyle& s, int variant, int percent = 100) {
  Canvas c(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      uint32_t p = wallPixel(s, x, y, variant);
      c.set(x, y, safeColour(percent == 100 ? p : shadeColour(p, percent)));
    }
  return c;
}

// Depth of the surface band at column x.
int topDepth(const AreaStyle& s, int x) {
  // Flat looks always return 6. Organic looks step the depth every 4 columns and add one pixel on
  // every fourth column.
  if (!organicTop(s.look)) return 6;
  static const int kWave[8] = {6, 7, 9, 8, 6, 7, 10, 8};
  // The index wraps every 32 pixels, so neighbouring ground cells line up. For example, seed 11
  // and x = 5 give (1 + 11) & 7 = 4, so kWave[4] = 6, plus 1 because x & 3 == 1, which makes 7.
  return kWave[(x / 4 + int(s.seed)) & 7] + ((x & 3) == 1 ? 1 : 0);
}

void drawTopBand(Canvas& c, const AreaStyle& s) {
  for (int x = 0; x < T; ++x) {
    int d = topDepth(s, x);
    for (int y = 0; y < d; ++y) {
      // The band's first row is light, its last row dark and the rows between base colour, with a
      // light dot every fourth column on row 1.
      uint32_t col = y == 0 ? s.top[2] : (y == d - 1 ? s.top[0] : s.top[1]);
      if (y == 1 && (x & 3) == 0) col = s.top[2];
      // Metal replaces the band's middle rows with 4-pixel diagonal stripes against near-black.
      if (s.look == WallLook::Metal && y > 0 && y < d - 1) col = (((x + y) / 4) & 1) ? s.top[1] : 0x202020;
      c.set(x, y, safeColour(col));
    }
    // The wall pixel just under the band is dimmed to 70% as a shadow. The deepest band is 11
    // rows, so this row stays inside the cell.
    c.set(x, d, safeColour(shadeColour(c.get(x, d), 70)));
  }
  if (s.look == WallLook::Earth) {
    // A few grass blades poke up from the band into its own top pixels.
    for (int x = 2; x < T; x += 5) c.set(x, 0, safeColour(s.top[0]));
  }
}

// The wall texture of variant 0 with the surface band painted over its top.
Canvas groundTop(const AreaStyle& s, int variant) {
  Canvas c = wallCell(s, variant);
  drawTopBand(c, s);
  return c;
}

// Cuts a radius-7 quarter circle out of the top corner. Pixels outside the circle become kKey, and
// the one-pixel ring just inside takes the dark surface colour. For example, for the left corner
// at (0, 0), dx = dy = 7 and 98 > 49, so the pixel becomes key.
void roundCorner(Canvas& c, const AreaStyle& s, bool left) {
  const int r = 7;
  for (int y = 0; y < r; ++y)
    for (int i = 0; i < r; ++i) {
      int dx = r - i, dy = r - y;
      int x = left ? i : T - 1 - i;
      if (dx * dx + dy * dy > r * r) c.set(x, y, kKey);
      else if (dx * dx + dy * dy > (r - 1) * (r - 1)) c.set(x, y, safeColour(s.top[0]));
    }
  // Side outline below the corner.
  for (int y = r; y < T; ++y) c.set(left ? 0 : T - 1, y, safeColour(s.wall[0]));
}

// The bottom 3 rows are outline. Organic looks also shade the three rows above in 3-column groups
// wherever the hash exceeds 2, for a ragged underside.
Canvas ceilingCell(const AreaStyle& s) {
  Canvas c = wallCell(s, 0);
  for (int x = 0; x < T; ++x) {
    int hang = int(hashNoise(x / 3, 4, s.seed) % 5);
    for (int y = T - 3; y < T; ++y) c.set(x, y, safeColour(s.wall[0]));
    if (organicTop(s.look) && hang > 2)
      for (int y = T - 6; y < T - 3; ++y) c.set(x, y, safeColour(s.wall[1]));
  }
  return c;
}

Canvas pillarCell(const AreaStyle& s) {
  Canvas c(T, T);
  // Per-column index into the wall palette (0 outline .. 3 light), which shades the pillar as a
  // rounded shaft lit slightly left of centre.
  static const int kTone[T] = {0, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2,
                               2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      uint32_t col = s.wall[kTone[x]];
      // Every 16 rows an outline row with a half-lit row under it marks the stone drums.
      if ((y & 15) == 0) col = s.wall[0];
      else if ((y & 15) == 1) col = mixColour(col, s.wall[3], 80);
      c.set(x, y, safeColour(col));
    }
  return c;
}

// One-way platforms: a plank across the cell top with supports below the ends.
Canvas platformCell(const AreaStyle& s, bool leftEnd, bool rightEnd, bool rope) {
  Canvas c(T, T);
  const uint32_t* w = s.wood;
  int thick = rope ? 7 : 10;
  for (int y = 0; y < thick; ++y)
    for (int x = 0; x < T; ++x) {
      // Top row light, bottom row outline, and the row above it dark.
      uint32_t col = y == 0 ? w[2] : y == thick - 1 ? s.wall[0] : (y == thick - 2 ? w[0] : w[1]);
      // Board joints at x = 15 and 31 split a plain plank into two boards per cell.
      if (!rope && (x == 15 || x == 31) && y > 0 && y < thick - 1) col = w[0];
      if (rope && (x % 8 == 7)) col = s.wall[0];
      c.set(x, y, safeColour(col));
    }
  if (rope) {
    for (int x = 0; x < T; ++x) {
      // The rope hangs 2 or 3 rows under the planks, switching every 8 columns.
      c.set(x, thick + 2 + ((x / 8) & 1), safeColour(s.accent[1]));
    }
  }
  auto endCap = [&](bool left) {
    int x0 = left ? 0 : T - 1;
    for (int y = 0; y < thick; ++y) c.set(x0, y, safeColour(s.wall[0]));
    // Clearing both ends of the outline column rounds the plank's corners.
    c.set(x0, 0, kKey);
    c.set(x0, thick - 1, kKey);
    // Diagonal brace below the end.
    for (int i = 0; i < 12; ++i) {
      // The brace climbs diagonally over 12 rows, from x = 4 to 9 on the left and from 27 to 22 on
      // the right.
      int x = left ? 4 + i / 2 : T - 5 - i / 2;
      c.set(x, thick + i, safeColour(w[0]));
      c.set(left ? x + 1 : x - 1, thick + i, safeColour(w[1]));
    }
  };
  if (leftEnd) endCap(true);
  if (rightEnd) endCap(false);
  return c;
}

Canvas spikeCell(const AreaStyle& s, bool up) {
  Canvas c(T, T);
  const uint32_t steel[3] = {0x3a3e46, 0x9aa2b0, 0xdfe6f0};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < T; ++x) {
      // The base strip reuses the wall's rows 24..31, so it matches the cell above or below.
      uint32_t col = wallPixel(s, x, y + 24, 0);
      if (y == 0) col = s.wall[0];
      // For downward spikes the strip is flipped: its outline row lands on row 7, facing the
      // spikes.
      c.set(x, up ? 24 + y : 7 - y, safeColour(col));
    }
  for (int k = 0; k < 4; ++k) {
    int cx = k * 8 + 4;
    for (int h = 0; h < 21; ++h) {
      // Width grows with h. For example, h = 10 gives half = 60 / 21 = 2, so x runs from cx - 2 to
      // cx + 1, and h = 20 gives 4.
      int half = (h * 4 + 20) / 21;  // 1 px at the tip, 4 px at the base
      // Upward spikes run from row 3 to row 23, ending just above the base at row 24. Downward
      // ones mirror this from row 28.
      int y = up ? 3 + h : 28 - h;
      for (int x = cx - half; x < cx + half; ++x) {
        // Left pixels are light and right pixels dark, and the two outermost columns of each spike
        // take the outline colour.
        uint32_t col = x < cx - 1 ? steel[2] : x < cx + 1 ? steel[1] : steel[0];
        if (x == cx - half || x == cx + half - 1) col = s.wall[0];
        c.set(x, y, col);
      }
    }
  }
  return c;
}

Canvas crumbleCell(const AreaStyle& s) {
  Canvas c(T, T);
  uint32_t base = mixColour(s.wall[2], s.top[2], 90), dark = mixColour(s.wall[1], s.wall[0], 100);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // Each 8-by-8 chunk gets a hashed shade, and the +31 keeps this noise apart from the wall
      // texture's.
      int chunk = int(hashNoise(x / 8, y / 8, s.seed + 31));
      uint32_t col = chunk < 100 ? mixColour(base, dark, 70) : base;
      if (x % 8 == 0 || y % 8 == 0) col = dark;
      if (y == 0) col = mixColour(base, 0xffffff, 60);
      c.set(x, y, safeColour(col));
    }
  // Gaps where pieces already fell away.
  for (int x : {5, 19, 27}) {
    // Three small notches along the bottom edge are cut back to kKey.
    c.set(x, T - 1, kKey); c.set(x + 1, T - 1, kKey); c.set(x, T - 2, kKey);
  }
  return c;
}

void drawCracks(Canvas& c, const AreaStyle& s, int fromY) {
  uint32_t k = safeColour(s.wall[0]);
  // Cracks radiate from a centre halfway between fromY and the bottom: 16 for a wall (fromY 0), 20
  // for a ground top (fromY 8), which keeps them mostly under the surface band.
  int y0 = fromY + (T - fromY) / 2;
  c.line(16, y0, 3, fromY + 2, k);
  c.line(16, y0, 29, fromY + 4, k);
  c.line(16, y0, 10, T - 2, k);
  c.line(16, y0, 24, T - 1, k);
  c.line(8, fromY + 6, 6, y0 + 3, k);
  c.line(24, y0 + 4, 29, y0 + 8, k);
  c.set(16, y0, safeColour(s.wall[3]));
}

// Hidden blocks look like the background, with one faint glint for a sharp eye.
Canvas hiddenCell(const AreaStyle& s, bool fromAbove) {
  Canvas c(T, T);
  uint32_t glint = mixColour(s.sky[2], s.accent[2], 50);
  int y = fromAbove ? 2 : T - 3;
  c.set(26, y, glint);
  return c;
}

// Starts from the wall texture at 80%, then adds a two-pixel frame (accent[2] and accent[1] on the
// top and left, accent[0] on the bottom and right) and an X of accent[0] across the middle.
Canvas framedBlock(const AreaStyle& s) {
  Canvas c = wallCell(s, 0, 80);
  for (int i = 0; i < T; ++i) {
    c.set(i, 0, safeColour(s.accent[2])); c.set(0, i, safeColour(s.accent[2]));
    c.set(i, 1, safeColour(s.accent[1])); c.set(1, i, safeColour(s.accent[1]));
    c.set(i, T - 1, safeColour(s.accent[0])); c.set(T - 1, i, safeColour(s.accent[0]));
    c.set(i, T - 2, safeColour(s.accent[0])); c.set(T - 2, i, safeColour(s.accent[0]));
  }
  c.line(4, 4, 27, 27, safeColour(s.accent[0]));
  c.line(27, 4, 4, 27, safeColour(s.accent[0]));
  return c;
}

Canvas revealedFoothold(const AreaStyle& s) {
  Canvas c(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // The outer 2 pixels form the border. Along it, the colour switches every 3 steps of x + y,
      // which gives a dashed frame.
      bool border = x < 2 || y < 2 || x > T - 3 || y > T - 3;
      uint32_t col = border ? (((x + y) / 3) & 1 ? s.accent[2] : s.accent[1])
                            : mixColour(s.accent[0], s.sky[1], ((x ^ y) & 4) ? 120 : 60);
      c.set(x, y, safeColour(col));
    }
  c.disc(16, 16, 4, safeColour(s.accent[2]));
  return c;
}

Canvas shuttlePlatform(const AreaStyle& s) {
  Canvas c(T, T);
  const uint32_t* m = s.accent;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < T; ++x) {
      // The slab's 14 rows are accent trim (rows 0..2), wood (3..12) and an outline (13), with
      // diagonal light streaks on rows 4..9.
      uint32_t col = y == 0 ? m[2] : y < 3 ? m[1] : y < 11 ? s.wood[1] : y < 13 ? s.wood[0] : s.wall[0];
      if ((x == 0 || x == T - 1) && y > 0) col = s.wall[0];
      if (y >= 4 && y <= 9 && ((x + y) % 8 < 2)) col = s.wood[2];
      c.set(x, y, safeColour(col));
    }
  // Arrow marks on both sides, so the player reads "this moves".
  for (int i = 0; i < 4; ++i) {
    // Two 4-pixel chevrons point outward under the slab, one on each side, between rows 17 and 23.
    c.set(6 - i, 17 + i, safeColour(m[1])); c.set(6 - i, 23 - i, safeColour(m[1]));
    c.set(25 + i, 17 + i, safeColour(m[1])); c.set(25 + i, 23 - i, safeColour(m[1]));
  }
  // A wood square with an accent core sits under the slab's centre.
  c.fillRect(13, 14, 6, 6, safeColour(s.wood[0]));
  c.fillRect(14, 15, 4, 4, safeColour(m[1]));
  return c;
}

Canvas blinkPlatform(const AreaStyle& s) {
  Canvas c(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // An outer border and a second ring 3 pixels in. The area between gets diagonal stripes, and
      // alternate 4-pixel squares are dimmed toward sky[0].
      bool border = x == 0 || y == 0 || x == T - 1 || y == T - 1;
      bool inner = x == 3 || y == 3 || x == T - 4 || y == T - 4;
      uint32_t col = border ? s.accent[0] : inner ? s.accent[2] : mixColour(s.accent[0], s.accent[1], ((x + y) & 7) < 4 ? 80 : 140);
      if (!border && !inner && ((x / 4 + y / 4) & 1)) col = mixColour(col, s.sky[0], 40);
      c.set(x, y, safeColour(col));
    }
  c.disc(16, 16, 3, safeColour(0xf8f8f0));
  return c;
}

Canvas stepCell(const AreaStyle& s, int part) {  // 0 left, 1 middle, 2 right
  Canvas c(T, T);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < T; ++x) {
      // The 9-row slab takes wall rows 8..16 of the second variant, with a light top row and an
      // outline bottom row.
      uint32_t col = wallPixel(s, x, y + 8, 1);
      if (y == 0) col = s.wall[3];
      if (y == 8) col = s.wall[0];
      c.set(x, y, safeColour(col));
    }
  int post = part == 0 ? 4 : part == 2 ? 27 : -1;
  if (post >= 0)
    for (int y = 9; y < 22; ++y) {
      // The support post tapers downward: half-width 5 at row 9, 1 at row 21. It is drawn only
      // under the left and right parts, at x = 4 and x = 27.
      int w = (21 - y) / 3 + 1;
      for (int x = post - w; x <= post + w; ++x) c.set(x, y, safeColour(y == 21 ? s.wall[0] : s.wall[1]));
    }
  if (part == 0) for (int y = 0; y < 9; ++y) c.set(0, y, safeColour(s.wall[0]));
  if (part == 2) for (int y = 0; y < 9; ++y) c.set(T - 1, y, safeColour(s.wall[0]));
  return c;
}

// A glowing crystal standing on a stone base; the cube overlay of kinds 3..5 bobs in front of it.
Canvas crystalSpot(const AreaStyle& s, uint32_t glow, int h) {
  Canvas c(T, h);
  // h is T for the save crystal cell or 2T for the tall icon spots. The taller one gets a bigger
  // glow: radius 13 instead of 10.
  int base = h - 8, maxR = h > T ? 13 : 10;
  for (int r = maxR; r > 0; r -= 3) {
    // Discs are drawn from the outside in, each brighter than the last. For example, r = 10 blends
    // 100 toward glow and r = 1 blends 190. The (x + y) & 1 test dithers every disc.
    uint32_t col = mixColour(s.sky[1], glow, 200 - r * 10);
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r && ((x + y) & 1) == 0) c.set(16 + x, base - maxR - 1 + y, safeColour(col));
  }
  c.fillRect(6, base, 20, 8, safeColour(s.wall[1]));
  c.fillRect(6, base, 20, 2, safeColour(s.wall[3]));
  c.fillRect(8, base + 6, 16, 2, safeColour(s.wall[0]));
  return c;
}

Canvas doorPicture(const AreaStyle& s, int style) {
  // style 0 wooden door, 1 home door, 2 locked iron door, 3 stone door, 4 surface door, 5 gate
  Canvas c(T, 2 * T);
  uint32_t frame = style == 3 || style == 5 ? s.wall[1] : s.wood[0];
  uint32_t panel = style == 1 ? 0x8a2a22 : style == 2 ? 0x4a5058 : style == 3 ? 0x101018
                 : style == 5 ? s.wall[0] : s.wood[1];
  uint32_t light = style == 1 ? 0xb84a3a : style == 2 ? 0x7a828e : style == 3 ? 0x1e1e2a
                 : style == 5 ? s.wall[1] : s.wood[2];
  for (int y = 2; y < 2 * T; ++y)
    for (int x = 2; x < T - 2; ++x) {
      int dx = x - 16, dy = y - 14;
      // Above row 14, pixels farther than 14 from (16, 14) are skipped, leaving them as the canvas
      // was to form the arch.
      if (y < 14 && dx * dx + dy * dy > 14 * 14) continue;  // arched top
      // The frame is 3 pixels at each side (x < 5 or x > 26) plus the arch ring between radius 11
      // and 14.
      bool edge = (x < 5 || x > T - 6 || (y < 14 && dx * dx + dy * dy > 11 * 11) || (y >= 14 && y < 17 && false));
      uint32_t col = edge ? frame : panel;
      // Stone doors skip the panel grooves at x = 10 and 21 and the light rails that run every 12
      // rows between them.
      if (!edge && (x == 10 || x == 21) && style != 3) col = mixColour(panel, 0, 80);
      if (!edge && x > 10 && x < 21 && style != 3 && y % 12 == 0) col = light;
      c.set(x, y, safeColour(col));
    }
  for (int y = 0; y < 2 * T; ++y) {
    // Columns 1 and 30 and the bottom row are outlined for the full height, including beside the
    // arch.
    c.set(1, y, safeColour(s.wall[0])); c.set(T - 2, y, safeColour(s.wall[0]));
  }
  for (int x = 1; x < T - 1; ++x) c.set(x, 2 * T - 1, safeColour(s.wall[0]));
  switch (style) {
    case 1:  // home: a brass knob and a small window
      c.disc(23, 38, 2, safeColour(0xe0c050));
      c.fillRect(12, 12, 8, 7, safeColour(0xf0d890));
      c.rect(12, 12, 8, 7, safeColour(0x4a2e18));
      break;
    case 2:  // locked: keyhole plate
      c.fillRect(12, 30, 8, 12, safeColour(0xd8b040));
      c.disc(16, 34, 2, safeColour(0x101010));
      c.fillRect(15, 35, 2, 5, safeColour(0x101010));
      for (int y = 8; y < 62; y += 9) c.line(5, y, 26, y, safeColour(0x2a2e34));
      break;
    case 3:  // stone door: a dark opening with a faint light inside
      c.disc(16, 24, 4, safeColour(mixColour(panel, s.accent[1], 90)));
      break;
    case 4:  // surface door: sun emblem
      c.disc(16, 18, 5, safeColour(0xf0c040));
      for (int i = 0; i < 8; ++i) {
        // Eight rays are placed at the compass points and diagonals around the sun disc.
        static const int d[8][2] = {{0, -8}, {6, -6}, {8, 0}, {6, 6}, {0, 8}, {-6, 6}, {-8, 0}, {-6, -6}};
        c.set(16 + d[i][0], 18 + d[i][1], safeColour(0xf0c040));
      }
      c.disc(23, 40, 2, safeColour(0xe0c050));
      break;
    case 5:  // dungeon gate: bars and a slime-drop emblem
      for (int x = 7; x < T - 6; x += 5)
        for (int y = 10; y < 2 * T - 2; ++y) c.set(x, y, safeColour(s.accent[0]));
      c.disc(16, 20, 5, safeColour(0x54b42a));
      c.set(15, 13, safeColour(0x54b42a)); c.set(16, 14, safeColour(0x54b42a));
      c.set(14, 18, safeColour(0xd0f0a0));
      break;
    default:
      c.disc(23, 38, 2, safeColour(s.accent[1]));
      break;
  }
  return c;
}

// emblem indexes a four-entry table, so it must lie in 0..3. The emblem sits in a 14-pixel square
// on the upper half of a stone door.
Canvas hubDoor(const AreaStyle& s, int emblem) {  // 0 Relic, 1 Castle, 2 Inertia, 3 Trap
  Canvas c = doorPicture(s, 3);
  static const uint32_t kEmblem[4] = {0x2aa8a0, 0xb46048, 0x9accf0, 0xc0a020};
  uint32_t e = kEmblem[emblem];
  c.fillRect(9, 8, 14, 14, safeColour(shadeColour(e, 50)));
  c.rect(9, 8, 14, 14, safeColour(e));
  switch (emblem) {
    case 0: c.ellipse(16, 15, 5, 3, safeColour(e)); c.disc(16, 15, 1, safeColour(0x101010)); break;
    case 1: c.fillRect(12, 12, 9, 8, safeColour(e)); c.set(12, 11, safeColour(e)); c.set(16, 11, safeColour(e)); c.set(20, 11, safeColour(e)); break;
    case 2: c.line(16, 10, 16, 20, safeColour(e)); c.line(11, 15, 21, 15, safeColour(e)); c.line(12, 11, 20, 19, safeColour(e)); c.line(20, 11, 12, 19, safeColour(e)); break;
    default: c.disc(16, 15, 4, safeColour(e)); c.disc(16, 15, 1, safeColour(0x101010)); break;
  }
  return c;
}

Canvas signPicture(const AreaStyle& s) {
  Canvas c(T, 2 * T);
  // The post runs from row 20 to the bottom of the 64-row picture, so the lower cell shows only
  // the post.
  c.fillRect(14, 20, 4, 44, safeColour(s.wood[0]));
  c.fillRect(15, 20, 1, 44, safeColour(s.wood[1]));
  c.fillRect(3, 6, 26, 16, safeColour(s.wood[1]));
  c.rect(3, 6, 26, 16, safeColour(s.wall[0]));
  for (int y = 10; y < 20; y += 4) c.line(7, y, 24, y, safeColour(s.wood[0]));
  c.fillRect(4, 7, 24, 1, safeColour(s.wood[2]));
  return c;
}

Canvas shopPicture(const AreaStyle& s) {
  Canvas c(T, 2 * T);
  for (int x = 0; x < T; ++x)
    for (int y = 4; y < 14; ++y) c.set(x, y, safeColour(((x / 4) & 1) ? 0xd04a3a : 0xf0e8d8));
  c.line(0, 14, 31, 14, safeColour(0x5a1a14));
  c.fillRect(2, 14, 3, 30, safeColour(s.wood[0]));
  c.fillRect(27, 14, 3, 30, safeColour(s.wood[0]));
  c.disc(16, 26, 6, safeColour(0xe0b030));
  c.disc(16, 26, 4, safeColour(0xf8e080));
  c.fillRect(15, 23, 2, 7, safeColour(0xa07010));
  // The counter starts at row 44, in the lower cell of the tall picture.
  c.fillRect(0, 44, T, 18, safeColour(s.wood[1]));
  c.fillRect(0, 44, T, 2, safeColour(s.wood[2]));
  c.rect(0, 44, T, 20, safeColour(s.wall[0]));
  return c;
}

// Small prop pictures (passable decorations) drawn on a transparent cell.
Canvas propCell(const AreaStyle& s, int index) {
  Canvas c(T, T);
  uint32_t o = safeColour(s.wall[0]);
  const uint32_t* t = s.top;
  const uint32_t* a = s.accent;
  const uint32_t* w = s.wood;
  switch (index) {
    case 32:  // stopper post
      c.fillRect(13, 4, 6, 28, safeColour(w[1]));
      for (int y = 4; y < 32; y += 6) c.fillRect(13, y, 6, 3, safeColour(a[1]));
      c.fillRect(11, 2, 10, 3, safeColour(w[2]));
      c.rect(12, 3, 8, 29, o);
      break;
    case 33:  // back wall
      // The back wall is the plain wall texture dimmed to 45%. The window draws on the same base,
      // and drawTileset reuses it under every picture in 64..87.
      c = wallCell(s, 0, 45);
      break;
    case 34:  // window
      c = wallCell(s, 0, 45);
      c.fillRect(9, 6, 14, 20, safeColour(s.wall[0]));
      c.fillRect(11, 8, 10, 16, safeColour(mixColour(a[1], 0x404040, 80)));
      c.line(16, 8, 16, 23, safeColour(s.wall[0]));
      c.line(11, 15, 20, 15, safeColour(s.wall[0]));
      c.fillRect(12, 9, 3, 5, safeColour(a[2]));
      break;
    case 35:  // torch
      c.fillRect(14, 16, 4, 12, safeColour(w[0]));
      c.fillRect(12, 14, 8, 3, safeColour(0x505050));
      c.ellipse(16, 9, 4, 6, safeColour(0xe05a1a));
      c.ellipse(16, 10, 2, 4, safeColour(0xf8c040));
      c.set(16, 12, safeColour(0xfff0c0));
      break;
    case 36:  // bush
      c.ellipse(16, 22, 14, 10, safeColour(t[0]));
      c.ellipse(16, 21, 12, 8, safeColour(t[1]));
      c.ellipse(11, 18, 4, 3, safeColour(t[2]));
      c.ellipse(21, 19, 3, 2, safeColour(t[2]));
      break;
    case 37:  // flowers
      for (int i = 0; i < 4; ++i) {
        int x = 5 + i * 7, y = 18 + (i & 1) * 4;
        c.line(x, y, x, 31, safeColour(t[0]));
        c.disc(x, y, 2, safeColour(i & 1 ? a[2] : 0xe07080));
        c.set(x, y, safeColour(0xf8f0a0));
      }
      break;
    case 38:  // tall grass
      for (int i = 0; i < 9; ++i) {
        int x = 2 + i * 3, h = 10 + int(hashNoise(i, 3, s.seed) % 12);
        c.line(x, 31, x + (i % 3) - 1, 31 - h, safeColour(i & 1 ? t[1] : t[2]));
      }
      break;
    case 39:  // mushroom
      c.fillRect(13, 20, 6, 12, safeColour(0xe8dcc0));
      c.ellipse(16, 19, 11, 6, safeColour(a[1]));
      c.fillRect(5, 19, 23, 3, kKey);
      c.ellipse(16, 17, 11, 6, safeColour(a[1]));
      c.disc(11, 15, 2, safeColour(a[2])); c.disc(20, 14, 2, safeColour(a[2]));
      break;
    case 40:  // rocks
      c.ellipse(11, 26, 9, 6, safeColour(s.wall[1]));
      c.ellipse(10, 24, 6, 3, safeColour(s.wall[3]));
      c.ellipse(23, 28, 6, 4, safeColour(s.wall[2]));
      c.outline(o);
      break;
    case 41:  // fence
      for (int x = 3; x < T; x += 10) c.fillRect(x, 12, 4, 20, safeColour(w[1]));
      c.fillRect(0, 16, T, 3, safeColour(w[2]));
      c.fillRect(0, 25, T, 3, safeColour(w[1]));
      break;
    case 42:  // hanging vine
      for (int i = 0; i < 3; ++i) {
        int x = 6 + i * 10, len = 18 + i * 5;
        for (int y = 0; y < len; ++y) c.set(x + ((y / 5) & 1), y, safeColour(t[1]));
        for (int y = 4; y < len; y += 6) c.set(x + 2, y, safeColour(t[2]));
      }
      break;
    case 43:  // stalactite
      for (int y = 0; y < 26; ++y) {
        int half = (26 - y) * 7 / 26;
        for (int x = 16 - half; x <= 16 + half; ++x)
          c.set(x, y, safeColour(x < 16 ? s.wall[3] : s.wall[1]));
      }
      break;
    case 44:  // chain
      for (int y = 0; y < T; y += 6) {
        c.rect(13, y, 6, 5, safeColour(0x8a8e96));
        c.set(15, y + 5, safeColour(0x5a5e66));
      }
      break;
    case 45:  // banner
      c.fillRect(4, 1, 24, 2, safeColour(w[0]));
      c.fillRect(7, 3, 18, 22, safeColour(a[0]));
      for (int x = 7; x < 25; ++x) c.set(x, 25 + (x % 6 < 3 ? (x % 3) : 2 - (x % 3)), safeColour(a[0]));
      c.fillRect(9, 4, 14, 2, safeColour(a[2]));
      c.disc(16, 14, 4, safeColour(a[1]));
      break;
    case 46:  // crystals
      c.line(10, 31, 7, 14, safeColour(a[1])); c.line(11, 31, 8, 14, safeColour(a[2]));
      for (int y = 10; y < 32; ++y) for (int x = 14; x < 20; ++x) if (y > 10 + (x - 14) * 0) c.set(x, y, safeColour(x < 16 ? a[2] : a[1]));
      c.set(16, 9, safeColour(a[2])); c.set(17, 9, safeColour(a[1]));
      c.line(23, 31, 26, 18, safeColour(a[1])); c.line(22, 31, 25, 18, safeColour(a[2]));
      c.outline(safeColour(a[0]));
      break;
    case 47:  // signpost arrow
      c.fillRect(14, 14, 4, 18, safeColour(w[0]));
      c.fillRect(4, 6, 20, 9, safeColour(w[1]));
      for (int i = 0; i < 5; ++i) c.line(24 + i, 6 + i, 24 + i, 14 - i, safeColour(w[1]));
      c.line(7, 10, 21, 10, safeColour(w[0]));
      c.outline(o);
      break;
    case 48: case 49: case 50: {  // roof left, middle, right
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          // The left roof fills the triangle x >= 31 - y and the right roof fills x <= y, so the
          // two slope down away from the full middle piece.
          bool in = index == 49 || (index == 48 ? x >= 31 - y : x <= y);
          if (!in) continue;
          // Every 8th row is a dark course line, and the shingle joints shift by 4 per course.
          uint32_t col = (y % 8 == 7) ? 0x5a1a14 : ((x + (y / 8) * 4) % 8 == 0 ? 0x7a2a20 : 0xa83a2c);
          c.set(x, y, col);
        }
      break;
    }
    case 51: case 52: case 53:  // house wall, window, chimney
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.set(x, y, safeColour((y % 8 == 0) ? 0xb8a070 : 0xe0cc98));
      if (index == 52) {
        c.fillRect(7, 7, 18, 16, safeColour(0x4a2e18));
        c.fillRect(9, 9, 14, 12, safeColour(0xf0d890));
        c.line(16, 9, 16, 20, safeColour(0x4a2e18));
        c.line(9, 15, 22, 15, safeColour(0x4a2e18));
      }
      if (index == 53) {
        // The chimney throws away the house-wall fill and starts from a fresh canvas.
        c = Canvas(T, T);
        c.fillRect(9, 8, 14, 24, safeColour(0x8a3a2a));
        c.fillRect(7, 4, 18, 5, safeColour(0x5a2a20));
        c.rect(9, 8, 14, 24, safeColour(0x3a1a10));
      }
      break;
    case 54:  // tree trunk
      c.fillRect(10, 0, 12, 32, safeColour(w[0]));
      c.fillRect(12, 0, 4, 32, safeColour(w[1]));
      c.fillRect(6, 28, 20, 4, safeColour(w[0]));
      break;
    case 55: case 56: case 57: {  // tree crown middle, left, right: pieces of one leafy mass
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          // ex is how far a pixel lies toward the crown's rounded outer side. Only the last 11
          // columns round off (edge > 20), and the top and bottom 8 rows round for all pieces.
          int ex = index == 56 ? 31 - x : index == 57 ? x : 0;  // distance into the rounded side
          int edge = index == 55 ? 0 : ex;
          int dy = y < 8 ? 8 - y : y > 23 ? y - 23 : 0;
          int dx = edge > 20 ? edge - 20 : 0;
          // Pixels outside the radius-8 rounding are skipped. The middle piece instead gets a
          // ragged top and bottom from hashed depths of 3..7.
          if (dx * dx + dy * dy > 64 || (index == 55 && (dy > 3 + int(hashNoise(x / 4, y / 16, s.seed) % 5)))) continue;
          int n = int(hashNoise(x / 3, y / 3, s.seed + 17));
          uint32_t col = n < 60 ? t[0] : n > 200 ? t[2] : t[1];
          // The outermost ring of the rounded edge takes the dark leaf colour.
          if (dx * dx + dy * dy > 40) col = t[0];
          c.set(x, y, safeColour(col));
        }
      break;
    }
    case 58: case 59:  // background pillar and capital
      c = pillarCell(s);
      // Dims every pixel of the pillar to 55% through the canvas's pixel array, so it reads as
      // background.
      for (auto& p : c.px) p = safeColour(shadeColour(p, 55));
      if (index == 59) {
        c.fillRect(0, 0, T, 6, safeColour(shadeColour(s.wall[3], 60)));
        c.fillRect(0, 6, T, 2, safeColour(shadeColour(s.wall[0], 60)));
      }
      break;
    case 60:  // lamp top
      c.fillRect(15, 20, 2, 12, safeColour(0x2a2a2a));
      c.fillRect(10, 8, 12, 12, safeColour(0x2a2a2a));
      c.fillRect(12, 10, 8, 8, safeColour(0xf8d870));
      c.fillRect(9, 5, 14, 3, safeColour(0x2a2a2a));
      break;
    case 61:  // lamp post
      c.fillRect(14, 0, 4, 32, safeColour(0x2a2a2a));
      c.fillRect(15, 0, 1, 32, safeColour(0x5a5a5a));
      c.fillRect(11, 28, 10, 4, safeColour(0x2a2a2a));
      break;
    case 62:  // cobweb
      // Five strands fan out from the top-left corner, and the diagonals x + y = r for r = 6, 13,
      // 20, 27 cross them as threads.
      for (int i = 0; i < 5; ++i) c.line(0, 0, 31 - i * 7, 4 + i * 7, safeColour(0xb0b0b8));
      for (int r = 6; r < 30; r += 7)
        for (int i = 0; i <= r; ++i) c.set(r - i, i, safeColour(0x8a8a94));
      break;
    case 63:  // bones
      c.ellipse(12, 25, 6, 5, safeColour(0xe8e0cc));
      c.disc(10, 24, 1, safeColour(0x202020)); c.disc(14, 24, 1, safeColour(0x202020));
      c.line(18, 30, 29, 26, safeColour(0xe8e0cc)); c.line(18, 29, 29, 25, safeColour(0xd0c8b4));
      c.outline(o);
      break;
  }
  return c;
}

}  // namespace

// Order matters. The pictures that the back-wall composites copy (props, step, platform ends,
// spikes and the icon cells 160..175) must already be on the sheet when the kBacked loop reads
// them back.
Canvas drawTileset(const AreaStyle& s) {
  TileSheet t;
  // Block cell: the wall texture with a light top and left edge and a dark bottom and right edge.
  t.put(kIndexBlock, [&] {
    Canvas c = wallCell(s, 0);
    for (int i = 0; i < T; ++i) {
      c.set(i, 0, safeColour(s.wall[3])); c.set(0, i, safeColour(s.wall[3]));
      c.set(i, T - 1, safeColour(s.wall[0])); c.set(T - 1, i, safeColour(s.wall[0]));
    }
    return c;
  }());
  t.put(kIndexShuttlePlatform, shuttlePlatform(s));
  t.put(kIndexBlinkPlatform, blinkPlatform(s));
  t.put(kIndexStepLeft, stepCell(s, 0));
  t.put(kIndexStepMiddle, stepCell(s, 1));
  t.put(kIndexStepRight, stepCell(s, 2));
  t.put(kIndexSaveCrystal, crystalSpot(s, 0x80f0a0, T));
  t.put(kIndexWall, wallCell(s, 0));
  t.put(kIndexGroundTop, groundTop(s, 0));
  t.put(kIndexWall2, wallCell(s, 1));
  // Both rounded ends start from separate copies of the same ground top.
  Canvas l = groundTop(s, 0), r = groundTop(s, 0);
  roundCorner(l, s, true);
  roundCorner(r, s, false);
  t.put(kIndexGroundLeft, l);
  t.put(kIndexGroundRight, r);
  t.put(kIndexCeiling, ceilingCell(s));
  t.put(kIndexPillar, pillarCell(s));
  t.put(kIndexDeepWall, wallCell(s, 0, 62));
  t.put(kIndexOneWayLeft, platformCell(s, true, false, false));
  t.put(kIndexOneWaySingle, platformCell(s, true, true, false));
  t.put(kIndexOneWayRight, platformCell(s, false, true, false));
  t.put(kIndexBridge, platformCell(s, false, false, true));
  t.put(kIndexOneWayMiddle, platformCell(s, false, false, false));
  t.put(kIndexSpikesUp, spikeCell(s, true));
  t.put(kIndexSpikesDown, spikeCell(s, false));
  t.put(kIndexCrumbling, crumbleCell(s));
  Canvas cracked = wallCell(s, 0);
  drawCracks(cracked, s, 0);
  t.put(kIndexCrackedWall, cracked);
  t.put(kIndexHiddenAbove, hiddenCell(s, true));
  t.put(kIndexHiddenBelow, hiddenCell(s, false));
  // Secret cells use the same pictures as the wall and the ground top, so they cannot be told
  // apart by sight.
  t.put(kIndexSecretWall, wallCell(s, 0));
  t.put(kIndexSecretGround, groundTop(s, 0));
  Canvas crackedTop = groundTop(s, 0);
  drawCracks(crackedTop, s, 8);
  t.put(kIndexCrackedGround, crackedTop);
  t.put(kIndexFramedBlock, framedBlock(s));
  t.put(kIndexRevealedFoothold, revealedFoothold(s));
  // Every index from the stopper up to 63 comes from propCell.
  for (int i = kIndexStopper; i < 64; ++i) t.put(i, propCell(s, i));
  t.putTall(kIndexIconSpots, signPicture(s));
  t.putTall(kIndexIconSpots + 1, shopPicture(s));
  // The recovery, return and save spots are the same crystal in three glow colours.
  t.putTall(kIndexIconSpots + 2, crystalSpot(s, 0xf06080, 2 * T));
  t.putTall(kIndexIconSpots + 3, crystalSpot(s, 0x80a0ff, 2 * T));
  t.putTall(kIndexIconSpots + 4, crystalSpot(s, 0x80f0a0, 2 * T));
  t.putTall(kIndexIconSpots + 5, doorPicture(s, 0));
  t.putTall(kIndexIconSpots + 6, doorPicture(s, 1));
  t.putTall(kIndexIconSpots + 7, doorPicture(s, 2));
  // The four hub doors occupy consecutive upper cells, with their lower halves 8 indices on.
  for (int e = 0; e < 4; ++e) t.putTall(kIndexHubDoorRelic + e, hubDoor(s, e));
  t.putTall(kIndexStoneDoor, doorPicture(s, 3));
  t.putTall(kIndexSurfaceDoor, doorPicture(s, 4));
  t.putTall(kIndexDungeonGate, doorPicture(s, 5));
  // A 3x2 tree crown: one leafy oval cut into six cells.
  {
    Canvas crown(3 * T, 2 * T);
    for (int y = 0; y < 2 * T; ++y)
      for (int x = 0; x < 3 * T; ++x) {
        // The crown is an ellipse centred at (48, 33) on the 96-by-64 canvas, 46 pixels wide and
        // 29 tall in half-axes.
        int dx = x - 48, dy = y - 33;
        int wobble = int(hashNoise(x / 6, y / 6, s.seed + 3) % 7);
        // Scaling each axis by the other's radius compares against a fixed ellipse. The hashed
        // wobble, up to 6, enlarges the threshold from 1334 to at most 1454, roughly 4 pixels
        // horizontally, which gives a lumpy rim.
        if (dx * dx * 29 * 29 + dy * dy * 46 * 46 > (29 * 46 + wobble * 20) * (29 * 46 + wobble * 20)) continue;
        int n = int(hashNoise(x / 3, y / 3, s.seed + 17));
        // Pixels within about 17 pixels of (30, 16) get the light leaf colour, as a lit patch
        // toward the upper left.
        int light = (x - 30) * (x - 30) + (y - 16) * (y - 16);
        uint32_t col = light < 300 ? s.top[2] : n < 70 ? s.top[0] : s.top[1];
        // Most pixels in the lower part (dy > 18) turn dark for a shaded underside.
        if (dy > 18 && n < 150) col = s.top[0];
        crown.set(x, y, safeColour(col));
      }
    // The outline goes on before the canvas is cut, so the cut edges inside the crown get none.
    crown.outline(safeColour(shadeColour(s.top[0], 60)));
    for (int part = 0; part < 3; ++part) {
      Canvas top(T, T), bottom(T, T);
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          top.set(x, y, crown.get(part * T + x, y));
          bottom.set(x, y, crown.get(part * T + x, T + y));
        }
      // The top row of the crown fills cells 88..90 and the bottom row fills 96..98, the cells
      // directly below.
      t.put(88 + part, top);
      t.put(96 + part, bottom);
    }
  }
  // Back-wall versions: the picture composited over cell 33.
  static const int kBacked[][2] = {{64, 20}, {65, 16}, {66, 18}, {67, 21}, {68, 43}, {69, 39}, {70, 46},
                                   {71, 40}, {72, 160}, {73, 163}, {74, 167}, {75, 165}, {76, 162},
                                   {77, 164}, {78, 35}, {79, 44}, {80, 168}, {81, 171}, {82, 175},
                                   {83, 173}, {84, 170}, {85, 172}, {86, 63}, {87, 62}};
  // Each entry in kBacked pairs a target cell with a source cell. The source picture is laid over
  // a fresh copy of the back-wall cell and stored at the target.
  Canvas back = propCell(s, 33);
  for (const auto& b : kBacked) {
    Canvas c = back;
    Canvas pic(T, T);
    for (int y = 0; y < T; ++y)
      for (int x = 0; x < T; ++x) pic.set(x, y, t.sheet.get((b[1] % 8) * T + x, (b[1] / 8) * T + y));
    c.blit(pic, 0, 0, true);
    t.put(b[0], c);
  }
  return t.sheet;
}

// Writes one sheet per area as data/Tiles_<stem>.png. A failed save is reported and sets the
// result to 1, and the remaining areas are still written.
int writeTilesets(const std::string& out) {
  int n = 0;
  const AreaStyle* styles = areaStyles(&n);
  int rc = 0;
  for (int i = 0; i < n; ++i) {
    Canvas c = drawTileset(styles[i]);
    std::string path = out + "/data/Tiles_" + styles[i].info().stem + ".png";
    if (c.save(path) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", path.c_str());
      rc = 1;
    }
  }
  return rc;
}
