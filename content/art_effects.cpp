// Effect sheets (drawn additively in the game: black is see-through, so everything is a glow on
// black) and the two bullet sheets.
#include <algorithm>
#include <cmath>
#include "app/picture_catalogue.h"
#include "content/art_common.h"

namespace art {
namespace {

// Shot kind colours: gatling, storm, wave, blast, gravity; a second colour for higher levels.
const uint32_t kShotCol[5] = {rgb(120, 220, 255), rgb(140, 255, 150), rgb(90, 140, 255), rgb(255, 150, 60),
                              rgb(200, 100, 255)};
// Indexed by the same shot kind as kShotCol; bullets01 takes its colour from here when v is 1.
const uint32_t kShotCol2[5] = {rgb(255, 226, 110), rgb(90, 240, 220), rgb(220, 130, 255), rgb(255, 90, 80),
                               rgb(255, 120, 200)};

// Scales a seeded hashNoise value by 1/255. Callers use the result as a fraction, for example
// multiplying it by 2π to get an angle.
double rnd(int a, int b, uint32_t seed) { return hashNoise(a, b, seed) / 255.0; }

// Sparks flying out from the centre: n rays at seeded angles.
void burstRays(Canvas& c, double cx, double cy, int n, double r0, double r1, double hw, uint32_t col,
               int strength, uint32_t seed) {
  for (int i = 0; i < n; ++i) {
    // The angle comes only from the ray index and seed, not from the frame, so passing the same
    // seed on every frame keeps each ray on a fixed line.
    double a = rnd(i, 1, seed) * 2 * M_PI;
    // The factor k lies between 0.6 and 1.0 and scales both ends of the ray. For example, rnd 0.5
    // gives k 0.8, so with r0 10 and r1 20 the ray runs from 8 to 16.
    double k = 0.6 + 0.4 * rnd(i, 2, seed);
    glowLine(c, cx + std::cos(a) * r0 * k, cy + std::sin(a) * r0 * k, cx + std::cos(a) * r1 * k,
             cy + std::sin(a) * r1 * k, hw, col, strength);
  }
}

// ef_shot1..5: 8 frames of 40x40 muzzle flash, pointing right.
Canvas shotFlash(int kind) {
  // Only the kind changes the colour and the spread of the rays; the layout of cells is shared.
  Sheet s = sheetFor(pictureGrid("ef_shot1.bmp"), 0);  // the five flashes share a grid
  for (int f = 0; f < 8; ++f) {
    // t runs from 0 to 1 over the 8 frames. cy is fixed at 20, so only the first row of cells is
    // used. The centre sits 14 px into the 40 px cell, leaving room on the right for the rays.
    double t = f / 7.0, cx = s.x(f) + 14, cy = 20;
    // Strength falls from 256 on frame 0 to int(38.4) = 38 on frame 7.
    int str = int(256 * (1.0 - t * 0.85));
    // The coloured disc grows from radius 8 to 18 and drifts 4 px right, while the white core on
    // the next line shrinks from 8 to 5.
    glowDisc(s.c, cx + 4 * t, cy, 8 + 10 * t, kShotCol[kind], str);
    glowDisc(s.c, cx + 2 * t, cy, 5 + 3 * (1 - t), 0xFFFFFF, str);
    for (int k = -1; k <= 1; ++k) {
      // Three rays sit at -s, 0 and +s, where s = 0.5 + 0.2·kind, so the spread widens from 0.5
      // rad for gatling to 1.3 rad for gravity.
      double a = k * (0.5 + 0.2 * kind);
      glowLine(s.c, cx, cy, cx + std::cos(a) * (10 + 14 * t), cy + std::sin(a) * (10 + 14 * t), 1.6,
               mix(kShotCol[kind], 0xFFFFFF, 128), str);
    }
  }
  return s.c;
}

// ef_chargeshot: 12 frames (8x2 of 80x80) of the charge shot's muzzle flash: a ring and a star.
Canvas chargeFlash() {
  Sheet s = sheetFor(pictureGrid("ef_chargeshot.bmp"), 0);
  for (int f = 0; f < 12; ++f) {
    // The sheet has two rows, so both s.x and s.y are used. t is f/11 over the 12 frames.
    double t = f / 11.0, cx = s.x(f) + 40, cy = s.y(f) + 40;
    // Fades linearly, so the last frame is drawn at strength 0.
    int str = int(256 * (1.0 - t));
    glowDisc(s.c, cx, cy, 14 + 18 * t, rgb(140, 220, 255), str);
    // The ring radius grows from 8 to 36 and its width from 3 to 5.
    glowRing(s.c, cx, cy, 8 + 28 * t, 3 + 2 * t, rgb(180, 240, 255), str);
    double xs[8], ys[8];
    for (int i = 0; i < 8; ++i) {
      // Even points reach out from 14 to 34 px and odd points stay at 4. The whole star turns by t
      // radians over the strip.
      double a = i * M_PI / 4 + t, r = (i & 1) ? 4 : 14 + 20 * t;
      xs[i] = cx + std::cos(a) * r; ys[i] = cy + std::sin(a) * r;
    }
    // Lines go only from the centre to the four long points, i = 0, 2, 4 and 6.
    for (int i = 0; i < 8; i += 2) glowLine(s.c, cx, cy, xs[i], ys[i], 2.0, 0xFFFFFF, str);
  }
  return s.c;
}

// ef_chargeshot1/2/3: 4 frames of 128x64, a comet flying right with its head near x 92.
Canvas chargeBall(int level) {
  // level indexes this table, so it must be 0, 1 or 2.
  const uint32_t col[3] = {rgb(100, 200, 255), rgb(220, 110, 255), rgb(255, 200, 80)};
  Sheet s = sheetFor(pictureGrid("ef_chargeshot1.bmp"), 0);  // all three levels share a grid
  // The head radius is 13, 17 or 21 for levels 0, 1 and 2.
  double R = 13 + 4 * level;
  for (int f = 0; f < 4; ++f) {
    double ox = s.x(f), hx = ox + 94, cy = 32;
    // The head swells to 1.08 on odd frames and shrinks to 0.92 on even ones, so it throbs as the
    // 4 frames loop.
    double pulse = 1.0 + 0.08 * ((f % 2) ? 1 : -1);
    // Tail: a tapering stream of glow.
    for (int i = 0; i < 12; ++i) {
      // Twelve discs trail 7 px apart behind the head, from hx−8 back to hx−85. Their radius
      // tapers from 0.9R to 0.9R·2/13; for level 0 that is 11.7 down to 1.8. Strength falls from
      // 150 to 40.
      double x = hx - 8 - i * 7, r = R * (1.0 - i / 13.0) * 0.9;
      // Adding f·1.7 to the phase makes the tail wiggle differently on each frame.
      double wob = std::sin((i + f * 1.7) * 1.3) * 2.5;
      glowDisc(s.c, x, cy + wob, r, col[level], 150 - i * 10);
    }
    // Three layers: a wide halo at 1.6R, a whitened core at R, and a white hot spot nudged 2 px
    // forward.
    glowDisc(s.c, hx, cy, R * 1.6 * pulse, col[level], 220);
    glowDisc(s.c, hx, cy, R * pulse, mix(col[level], 0xFFFFFF, 140), 256);
    glowDisc(s.c, hx + 2, cy, R * 0.5, 0xFFFFFF, 256);
    for (int k = 0; k < 3; ++k) {
      // Three sparks about 2.1 rad apart turn 0.6 rad per frame. They reach 1.7R across and 1.3R
      // up and down, so they trace an ellipse.
      double a = f * 0.6 + k * 2.1;
      glowLine(s.c, hx, cy, hx + std::cos(a) * R * 1.7, cy + std::sin(a) * R * 1.3, 1.2, 0xFFFFFF, 180);
    }
  }
  return s.c;
}

// ef_charge1 (64x64 cells) / ef_charge2 (96x96): the charge aura, growing over 15 frames.
// ef_charge1 keeps the 5x3 grid of 96x96 as its file size; its 64x64 cells fill the top left.
Canvas chargeAura(const PictureGrid& file, const PictureGrid& cells, bool big) {
  // out is sized from the file grid, not the cell grid. Cells are drawn into s.c and copied to the
  // top left, and the rest of out stays 0, which is black and so see-through.
  Canvas out(file.columns * file.w, file.rows * file.h, 0);
  Sheet s = sheetFor(cells, 0);
  // Takes cells.w as both width and height, so the cells must be square.
  const int cell = cells.w;
  const uint32_t col = big ? rgb(230, 130, 255) : rgb(110, 200, 255);
  for (int f = 0; f < 15; ++f) {
    // R is half a cell minus 2: 30 for 64 px cells and 46 for 96 px cells.
    double t = f / 14.0, cx = s.x(f) + cell / 2.0, cy = s.y(f) + cell / 2.0, R = cell / 2.0 - 2;
    glowDisc(s.c, cx, cy, R * (0.35 + 0.6 * t), col, 120 + int(120 * t));
    glowDisc(s.c, cx, cy, R * (0.15 + 0.25 * t), 0xFFFFFF, 200);
    // Motes drawn inwards.
    for (int i = 0; i < 8; ++i) {
      // fmod(t·3 + i·0.37, 1) cycles three times over the strip, so each mote slides inwards from
      // R to 0.3R and then jumps back. Each mote is offset by 0.37. Example: f 7 gives t 0.5; for
      // i 0, fmod(1.5, 1) = 0.5, so r = 0.65R.
      double a = i * M_PI / 4 + f * 0.35, r = R * (1.0 - std::fmod(t * 3 + i * 0.37, 1.0) * 0.7);
      glowDisc(s.c, cx + std::cos(a) * r, cy + std::sin(a) * r, 2.5 + t * 2, mix(col, 0xFFFFFF, 120), 230);
    }
    // The ring strength rises from 80 to 230 as the charge builds.
    glowRing(s.c, cx, cy, R * (0.5 + 0.45 * t), 1.5, col, int(80 + 150 * t));
  }
  out.blit(s.c, 0, 0, false);
  return out;
}

// ef_doublejump: 8 frames (4x2) of 96x16, a flattened ring bursting outwards.
Canvas doubleJump() {
  Sheet s = sheetFor(pictureGrid("ef_doublejump.bmp"), 0);
  for (int f = 0; f < 8; ++f) {
    // The cells are 96×16, so cx is +48 and cy is +8.
    double t = f / 7.0, cx = s.x(f) + 48, cy = s.y(f) + 8;
    // The ellipse widens from 12 to 46 across and from 3 to 7 high. At 46 it stays inside the 48
    // px half-width.
    double rx = 12 + 34 * t, ry = 3 + 4 * t;
    int str = int(256 * (1.0 - t * 0.8));
    // The ring is built from 96 small discs. Each is drawn at a third of the strength because
    // neighbouring discs overlap and add up.
    for (int a = 0; a < 96; ++a) {
      double an = a * 2 * M_PI / 96;
      glowDisc(s.c, cx + std::cos(an) * rx, cy + std::sin(an) * ry, 2.2, rgb(150, 220, 255), str / 3);
    }
    glowDisc(s.c, cx, cy, 6 * (1 - t) + 1, 0xFFFFFF, str);
  }
  return s.c;
}

// ef_bullet_change: 16 frames of 40x40, a rotating sparkle ring.
Canvas bulletChange() {
  Sheet s = sheetFor(pictureGrid("ef_bullet_change.bmp"), 0);
  for (int f = 0; f < 16; ++f) {
    // cy is fixed at 20, so only a single row of cells is used.
    double t = f / 15.0, cx = s.x(f) + 20, cy = 20;
    int str = int(256 * (1.0 - t * 0.9));
    glowRing(s.c, cx, cy, 6 + 12 * t, 2.0, rgb(255, 230, 140), str);
    for (int i = 0; i < 4; ++i) {
      // The four sparkles turn t·3 rad (about 172°) over the strip while moving in from 14 to 8
      // px.
      double a = i * M_PI / 2 + t * 3, r = 14 - 6 * t;
      glowDisc(s.c, cx + std::cos(a) * r, cy + std::sin(a) * r, 4, 0xFFFFFF, str);
    }
    // The cross arms shrink from 10 px to nothing by the last frame.
    glowLine(s.c, cx - 10 * (1 - t), cy, cx + 10 * (1 - t), cy, 1.2, 0xFFFFFF, str);
    glowLine(s.c, cx, cy - 10 * (1 - t), cx, cy + 10 * (1 - t), 1.2, 0xFFFFFF, str);
  }
  return s.c;
}

// A generic impact: flash, rays and a ring, over n frames of cell size cs.
Canvas impact(const PictureGrid& g, uint32_t col, uint32_t seed, double rayScale) {
  // The frame count and cell size come from the grid, and g.w is used as both the width and the
  // height.
  const int n = g.count, cs = g.w;
  Sheet s = sheetFor(g, 0);
  double R = cs / 2.0 - 1;
  for (int f = 0; f < n; ++f) {
    // The n > 1 check avoids dividing by zero; a single-frame grid is drawn at t = 0.
    double t = n > 1 ? f / double(n - 1) : 0, cx = s.x(f) + cs / 2.0, cy = s.y(f) + cs / 2.0;
    // Fades slightly faster than linear. Example: t 0.5 gives 256·0.5·0.85 = 108.8, truncated to
    // 108.
    int str = int(256 * (1.0 - t) * (1.0 - t * 0.3));
    // The extra (1 − t) factor makes the coloured flash fade faster than the rays and the ring.
    glowDisc(s.c, cx, cy, R * (0.3 + 0.4 * t), col, int(str * (1.0 - t)));
    glowDisc(s.c, cx, cy, R * 0.25 * (1.0 - t) + 1, 0xFFFFFF, str);
    // The rays start at R·(0.1…0.7) and end at R·(0.4…0.95)·rayScale. ef_hit03 passes 0.7 to get
    // shorter rays.
    burstRays(s.c, cx, cy, 8, R * (0.1 + 0.6 * t), R * (0.4 + 0.55 * t) * rayScale, 1.3, mix(col, 0xFFFFFF, 100),
              str, seed);
    glowRing(s.c, cx, cy, R * (0.2 + 0.75 * t), 1.5 + 2 * t, col, str / 2);
  }
  return s.c;
}

// ef_sword_hit01: 8 frames of 80x80, a diagonal slash flash with a cross glint.
Canvas swordHit() {
  Sheet s = sheetFor(pictureGrid("ef_sword_hit01.bmp"), 0);
  for (int f = 0; f < 8; ++f) {
    // cy is fixed at 40, so only one row of cells is used. The slash half-length L grows from 16
    // to 38, which still fits inside the 80 px cell.
    double t = f / 7.0, cx = s.x(f) + 40, cy = 40, L = 16 + 22 * t;
    int str = int(256 * (1.0 - t));
    // The same slash is drawn twice: first a wide blue stroke that thins from 4.5 to 1, then a
    // thin white core on the next line.
    glowLine(s.c, cx - L, cy + L * 0.6, cx + L, cy - L * 0.6, 3.5 * (1 - t) + 1, rgb(140, 220, 255), str);
    glowLine(s.c, cx - L, cy + L * 0.6, cx + L, cy - L * 0.6, 1.5, 0xFFFFFF, str);
    // The vertical and horizontal glint arms shrink from 12 to 2 px.
    glowLine(s.c, cx, cy - 10 * (1 - t) - 2, cx, cy + 10 * (1 - t) + 2, 1.0, 0xFFFFFF, str);
    glowLine(s.c, cx - 10 * (1 - t) - 2, cy, cx + 10 * (1 - t) + 2, cy, 1.0, 0xFFFFFF, str);
    glowDisc(s.c, cx, cy, 10 * (1 - t) + 3, rgb(180, 240, 255), str);
  }
  return s.c;
}

// ef_bom01 / ef_hit_blast: an explosion: flash, fireball, then a fading smoke ring.
Canvas explosion(const PictureGrid& g, uint32_t seed, bool blast) {
  const int n = g.count, cs = g.w;
  Sheet s = sheetFor(g, 0);
  double R = cs / 2.0 - 2;
  for (int f = 0; f < n; ++f) {
    // Unlike impact there is no n > 1 guard, so the grid needs at least two frames.
    double t = f / double(n - 1), cx = s.x(f) + cs / 2.0, cy = s.y(f) + cs / 2.0;
    // grow reaches 1 at t = 1/3, so the fireball spreads during the first third and then holds its
    // size.
    double grow = std::min(1.0, t * 3.0);
    int str = int(256 * (1.0 - t));
    // A white flash appears on the first three frames only, with radius 0.5R, 0.7R and 0.9R and
    // strength 256, 206 and 156.
    if (f < 3) glowDisc(s.c, cx, cy, R * (0.5 + 0.2 * f), 0xFFFFFF, 256 - f * 50);
    for (int i = 0; i < 9; ++i) {
      // The angle and distance of each of the nine puffs depend only on i and the seed. The puffs
      // therefore keep their directions and only move outward as grow rises.
      double a = rnd(i, 3, seed) * 2 * M_PI, d = R * (0.15 + 0.45 * rnd(i, 4, seed)) * grow;
      double r = R * (0.25 + 0.2 * rnd(i, 5, seed)) * (0.6 + 0.6 * grow);
      // The fire colour shifts towards dark red by 200·t. The blast form starts a deeper orange.
      uint32_t fire = mix(blast ? rgb(255, 120, 40) : rgb(255, 170, 60), rgb(120, 30, 20), int(200 * t));
      // The −6t term moves the puffs 6 px towards smaller y by the last frame.
      glowDisc(s.c, cx + std::cos(a) * d, cy + std::sin(a) * d - 6 * t, r, fire, str);
    }
    glowDisc(s.c, cx, cy, R * 0.35 * (1 - t), rgb(255, 240, 180), str);
    glowRing(s.c, cx, cy, R * (0.3 + 0.65 * t), 2 + 3 * t, blast ? rgb(255, 200, 120) : rgb(200, 140, 90),
             int(str * 0.6));
    // seed + 7 gives the rays a different set of angles than an impact drawn with the same seed.
    burstRays(s.c, cx, cy, 6, R * 0.2, R * (0.5 + 0.5 * t), 1.0, rgb(255, 220, 140), str / 2, seed + 7);
  }
  return s.c;
}

// ef_block_break: 16 frames of 48x48, chunks flying apart and falling.
Canvas blockBreak() {
  Sheet s = sheetFor(pictureGrid("ef_block_break.bmp"), 0);
  for (int f = 0; f < 16; ++f) {
    double t = f / 15.0, cx = s.x(f) + 24, cy = s.y(f) + 24;
    // Strength falls from 256 to 38 over the 16 frames.
    int str = int(256 * (1.0 - t * 0.85));
    // A pale flash appears on the first three frames, with strength 200, 140 and 80.
    if (f < 3) glowDisc(s.c, cx, cy, 16, rgb(255, 230, 180), 200 - f * 60);
    for (int i = 0; i < 8; ++i) {
      // The fixed seed 91 picks each chunk's direction and a speed of 10 to 22 px over the strip.
      double a = rnd(i, 1, 91) * 2 * M_PI, v = 10 + 12 * rnd(i, 2, 91);
      // The path is linear outward plus a 14t² drop, which gives a falling arc. At t = 1 a chunk
      // is v px out and 14 px lower.
      double x = cx + std::cos(a) * v * t, y = cy + std::sin(a) * v * t + 14 * t * t;
      int sz = 3 + int(rnd(i, 3, 91) * 3);
      uint32_t col = mix(rgb(220, 180, 130), rgb(160, 120, 90), int(rnd(i, 4, 91) * 256));
      for (int yy = 0; yy < sz; ++yy)
        for (int xx = 0; xx < sz; ++xx) s.c.add(int(x) + xx - sz / 2, int(y) + yy - sz / 2, scale(col, str * 100 / 256));
    }
  }
  return s.c;
}

// ef_block_create: 16 frames of 64x64, sparkles converging into a square outline.
Canvas blockCreate() {
  Sheet s = sheetFor(pictureGrid("ef_block_create.bmp"), 0);
  for (int f = 0; f < 16; ++f) {
    double t = f / 15.0, cx = s.x(f) + 32, cy = s.y(f) + 32;
    // k reaches 1 at t = 0.625, so the sparkles have converged and the square is full size before
    // the fade begins.
    double k = std::min(1.0, t * 1.6);
    // Full strength until t 0.65, then a linear fall to 0 on the last frame.
    int str = t < 0.65 ? 256 : int(256 * (1.0 - (t - 0.65) / 0.35));
    for (int i = 0; i < 12; ++i) {
      // Twelve sparkles close in from radius 32 to 4 and turn t radians as they do.
      double a = i * M_PI / 6, r = 28 * (1.0 - k) + 4;
      glowDisc(s.c, cx + std::cos(a + t) * r, cy + std::sin(a + t) * r, 2.5, rgb(180, 230, 255), str);
    }
    double h = 16 * k;
    if (k > 0.3) {
      // The outline fades in once k passes 0.3. Example: t 0.25 gives k 0.4, so ss = 256·0.1/0.7 ≈
      // 36.
      int ss = int(str * (k - 0.3) / 0.7);
      glowLine(s.c, cx - h, cy - h, cx + h, cy - h, 1.2, rgb(160, 220, 255), ss);
      glowLine(s.c, cx + h, cy - h, cx + h, cy + h, 1.2, rgb(160, 220, 255), ss);
      glowLine(s.c, cx + h, cy + h, cx - h, cy + h, 1.2, rgb(160, 220, 255), ss);
      glowLine(s.c, cx - h, cy + h, cx - h, cy - h, 1.2, rgb(160, 220, 255), ss);
    }
  }
  return s.c;
}

// ---- Bullets (key background, outlined) ----

// A glowing orb drawn as solid shades (the sheet is keyed, not additive).
void orb(Canvas& c, double cx, double cy, double r, uint32_t col) {
  // A darkened disc one pixel larger forms the rim. The shaded ellipse goes over it, then a white
  // highlight up and left, whose radius is at least 1.
  c.disc(int(cx), int(cy), int(r + 1), mix(col, 0x000010, 110));
  shadedEllipse(c, cx, cy, r, r, Pal{mix(col, 0xFFFFFF, 150), col, mix(col, 0x000010, 60)});
  c.disc(int(cx - r * 0.3), int(cy - r * 0.3), std::max(1, int(r * 0.35)), 0xFFFFFF);
}

void needle(Canvas& c, double cx, double cy, double len, uint32_t col) {
  // A diamond pointed at both ends, with its widest point 0.4·len towards the front tip.
  double xs[] = {cx - len, cx + len * 0.4, cx + len, cx + len * 0.4};
  double ys[] = {cy, cy - 2.5, cy, cy + 2.5};
  c.fillPoly(xs, ys, 4, mix(col, 0x000010, 90));
  // The lighter inner diamond is 2 px shorter at each tip and half as wide, so a dark edge shows
  // around it.
  double xi[] = {cx - len + 2, cx + len * 0.4, cx + len - 2, cx + len * 0.4};
  double yi[] = {cy, cy - 1.2, cy, cy + 1.2};
  c.fillPoly(xi, yi, 4, mix(col, 0xFFFFFF, 140));
}

// f lengthens the tail by 1 px per frame and swings its tip from 1.5 px above centre to 1.5 px
// below.
void flame(Canvas& c, double cx, double cy, double r, uint32_t col, int f) {
  // A teardrop with the tail to the left (bullets fly right).
  double xs[] = {cx + r, cx + r * 0.4, cx - r * 1.9 - f, cx + r * 0.4};
  double ys[] = {cy, cy - r, cy + (f - 1) * 1.5, cy + r};
  c.fillPoly(xs, ys, 4, mix(col, 0x200000, 90));
  c.disc(int(cx), int(cy), int(r), mix(col, 0x200000, 60));
  c.disc(int(cx + 1), int(cy), int(r * 0.6), mix(col, 0xFFFFC0, 150));
  c.set(int(cx + 1), int(cy), 0xFFFFFF);
}

Canvas bullets01() {
  Sheet s = sheetFor(pictureGrid("pat_bullet01.png"));
  for (int kind = 0; kind < 7; ++kind)
    for (int v = 0; v < 2; ++v)
      for (int f = 0; f < 3; ++f) {
        // Each kind takes 6 cells: 2 variants of 3 frames. Example: kind 3, variant 1, frame 2 is
        // 3·6 + 3 + 2 = 23.
        int cell = kind * 6 + v * 3 + f;
        // Each bullet is drawn on its own keyed 24×24 canvas so that outline only traces this
        // bullet before it is placed.
        Canvas m(24, 24, kKey);
        // Kinds 0 to 4 take the shot colours; kinds 5 and 6 take pale fixed colours.
        uint32_t col = kind < 5 ? (v ? kShotCol2[kind] : kShotCol[kind]) : (v ? rgb(255, 255, 200) : rgb(230, 230, 255));
        // Frame 1 swells the radius by 0.6 and frame 2 shrinks it by 0.4.
        double pulse = (f == 1) ? 0.6 : (f == 2 ? -0.4 : 0.0);
        switch (kind) {
          case 0:  // gatling: a small dart of light
            needle(m, 12, 12, 8 + f, col);
            orb(m, 14, 12, 3.2 + pulse, col);
            break;
          case 1:  // storm: a spinning leaf-like blade
            for (int k = 0; k < 3; ++k) {
              // Three blades 2.094 rad (a third of a turn) apart, turning 0.7 rad per frame.
              double a = f * 0.7 + k * 2.094;
              thickLine(m, 12, 12, 12 + std::cos(a) * 7, 12 + std::sin(a) * 7, 1.6, mix(col, 0x000010, 70));
            }
            orb(m, 12, 12, 3.5 + pulse, col);
            break;
          case 2:  // wave: a ringed orb
            m.disc(12, 12, 7, mix(col, 0x000010, 90));
            m.disc(12, 12, 6, col);
            m.disc(12, 12, 4, mix(col, 0x000010, 60));
            orb(m, 12, 12, 2.6 + pulse, mix(col, 0xFFFFFF, 100));
            break;
          case 3:  // blast: a fire bomb
            flame(m, 13, 12, 5 + pulse, col, f);
            break;
          case 4:  // gravity: a dark core with a bright rim
            m.disc(12, 12, 8, mix(col, 0xFFFFFF, 90));
            m.disc(12, 12, 7, col);
            m.disc(12, 12, 5, rgb(30, 10, 50));
            // A single glint pixel steps across x 10, 12 and 14 over the frames.
            m.set(12 + (f - 1) * 2, 10, mix(col, 0xFFFFFF, 180));
            break;
          default:  // spare: plain orbs
            orb(m, 12, 12, 4 + pulse, col);
            break;
        }
        m.outline(kInk);
        s.put(cell, m);
      }
  return s.c;
}

// pat_bullet02: 8 rows of four bullet styles, three animation frames each.
Canvas bullets02() {
  Sheet s = sheetFor(pictureGrid("pat_bullet02.png"));
  const uint32_t cols[8] = {rgb(255, 90, 90), rgb(255, 170, 60), rgb(255, 230, 90), rgb(120, 230, 120),
                            rgb(90, 200, 255), rgb(120, 120, 255), rgb(220, 110, 255), rgb(240, 240, 240)};
  for (int row = 0; row < 8; ++row)
    for (int style = 0; style < 4; ++style)
      for (int f = 0; f < 3; ++f) {
        // Each row holds 12 cells: 4 styles of 3 frames.
        int cell = row * 12 + style * 3 + f;
        Canvas m(24, 24, kKey);
        // Colours rotate within a row. Example: row 2, style 1 uses cols[5].
        uint32_t col = cols[(row + style * 3) % 8];
        double pulse = f == 1 ? 0.7 : (f == 2 ? -0.5 : 0);
        // Even rows get shapes 0 to 3 and odd rows get 4 to 7, because row·4 mod 8 is 0 or 4.
        int kind = (row * 4 + style) % 8;
        // These three cells would otherwise be shape 1, 3 and 6; values of 100 and above fall
        // outside the cycle.
        if (row == 4 && style == 1) kind = 100;  // the splitting bullet
        if (row == 4 && style == 3) kind = 101;  // its fragments
        if (row == 5 && style == 2) kind = 102;  // the block maker
        switch (kind) {
          case 0: orb(m, 12, 12, 4 + pulse, col); break;                 // small orb
          case 1: orb(m, 12, 12, 6.5 + pulse, col); break;               // large orb
          case 2: needle(m, 12, 12, 9, col); break;                      // needle
          case 3: flame(m, 13, 12, 4.5 + pulse, col, f); break;          // flame
          case 4:                                                        // star
            star(m, 12, 12, 7 + pulse, 3, 5, f * 0.4, mix(col, 0x000010, 80));
            star(m, 12, 12, 5 + pulse, 2, 5, f * 0.4, col);
            break;
          case 5:                                                        // ring
            m.disc(12, 12, 7, col);
            // Painting the centre with the key colour punches a hole, so the ring is see-through
            // in the middle.
            m.disc(12, 12, 4, kKey);
            m.set(12, 5, 0xFFFFFF);
            break;
          case 6:                                                        // arrow
            thickLine(m, 4, 12, 18, 12, 1.2, mix(col, 0x000010, 80));
            star(m, 18, 12, 4, 1.5, 3, M_PI / 2, col);
            thickLine(m, 4, 9, 7, 12, 0.5, col);
            thickLine(m, 4, 15, 7, 12, 0.5, col);
            break;
          case 7: {                                                      // shard
            double xs[] = {20, 12, 4, 12};
            // The pulse narrows the shard on frame 1 and widens it on frame 2.
            double ys[] = {12, 8 + pulse, 12, 16 - pulse};
            m.fillPoly(xs, ys, 4, mix(col, 0xFFFFFF, 120));
            m.line(5, 12, 19, 12, 0xFFFFFF);
            break;
          }
          case 100:
            // The special bullets use fixed colours and ignore col.
            orb(m, 12, 12, 8 + pulse, rgb(220, 110, 255));
            m.disc(12, 12, 2, rgb(255, 220, 255));
            break;
          case 101: orb(m, 12, 12, 3 + pulse * 0.5, rgb(240, 160, 255)); break;
          case 102:
            m.fillRect(6, 6, 12, 12, rgb(200, 170, 120));
            m.fillRect(6, 6, 12, 2, rgb(240, 220, 170));
            m.fillRect(8 + f, 10, 3, 3, rgb(255, 240, 200));
            break;
        }
        m.outline(kInk);
        s.put(cell, m);
      }
  return s.c;
}

}  // namespace

int generateEffectArt(const PackPaths& p) {
  // Each save result is ORed in, so every save still runs after one fails, and rc is 0 only if all
  // of them returned 0.
  int rc = 0;
  for (int k = 0; k < 5; ++k) rc |= save(p, shotFlash(k), "ef_shot" + std::to_string(k + 1) + ".bmp");
  rc |= save(p, chargeFlash(), "ef_chargeshot.bmp");
  for (int k = 0; k < 3; ++k) rc |= save(p, chargeBall(k), "ef_chargeshot" + std::to_string(k + 1) + ".bmp");
  // The small aura keeps the file grid of ef_charge1 but draws its cells using the
  // kChargeGlowSmall grid.
  rc |= save(p, chargeAura(pictureGrid("ef_charge1.bmp"), kChargeGlowSmall, false), "ef_charge1.bmp");
  rc |= save(p, chargeAura(pictureGrid("ef_charge2.bmp"), pictureGrid("ef_charge2.bmp"), true), "ef_charge2.bmp");
  rc |= save(p, doubleJump(), "ef_doublejump.bmp");
  rc |= save(p, bulletChange(), "ef_bullet_change.bmp");
  rc |= save(p, impact(pictureGrid("ef_hit01.bmp"), rgb(255, 230, 150), 11, 1.0), "ef_hit01.bmp");
  rc |= save(p, impact(pictureGrid("ef_hit02.bmp"), rgb(255, 90, 90), 23, 1.0), "ef_hit02.bmp");
  rc |= save(p, impact(pictureGrid("ef_hit03.bmp"), rgb(150, 210, 255), 37, 0.7), "ef_hit03.bmp");
  rc |= save(p, explosion(pictureGrid("ef_hit_blast.bmp"), 41, true), "ef_hit_blast.bmp");
  rc |= save(p, swordHit(), "ef_sword_hit01.bmp");
  rc |= save(p, explosion(pictureGrid("ef_bom01.bmp"), 53, false), "ef_bom01.bmp");
  rc |= save(p, blockBreak(), "ef_block_break.bmp");
  rc |= save(p, blockCreate(), "ef_block_create.bmp");
  rc |= save(p, bullets01(), "pat_bullet01.png");
  rc |= save(p, bullets02(), "pat_bullet02.png");
  return rc;
}

}  // namespace art
