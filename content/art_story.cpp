// The opening and ending stories: the apprentice mage, the star spirit Lumina and the four stolen
// lights. Each page is a small scene built from the game's own sprites and area looks, grown to
// whole pixels, with its text set into a window at the bottom of the picture.
#include "content/art_story.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "content/art_enemies.h"
#include "content/world_style.h"
#include "enemies/enemy_types.h"
#include "platform/platform.h"

namespace art {
namespace {

constexpr int W = 640, H = 480;

const Pal kStarGold{rgb(255, 252, 222), rgb(255, 222, 100), rgb(214, 150, 44)};
const Pal kTrimGold{rgb(255, 240, 180), rgb(214, 170, 78), rgb(120, 80, 30)};
// The four stolen lights, in the order the dungeons open: castle, maze, cave, relic.
const uint32_t kLights[4] = {rgb(255, 150, 70), rgb(120, 200, 255), rgb(200, 240, 255), rgb(190, 120, 255)};

// ---- Canvas helpers ----

Canvas zoom(const Canvas& s, int k) {
  Canvas out(s.w * k, s.h * k, kKey);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.px[size_t(y) * out.w + x] = s.px[size_t(y / k) * s.w + x / k];
  return out;
}

Canvas mirror(const Canvas& s) {
  Canvas out(s.w, s.h, kKey);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) out.px[size_t(y) * s.w + (s.w - 1 - x)] = s.px[size_t(y) * s.w + x];
  return out;
}

// The game draws these pictures opaque; keep any stray key colour off pure green.
Canvas finish(Canvas c) {
  for (auto& p : c.px)
    if (p == kKey) p = 0x00FE00;
  return c;
}

// A glow in a few flat rings, as pixel art draws light: brighter towards the middle.
void ringGlow(Canvas& c, double cx, double cy, double r, uint32_t col, int bands = 4, int strength = 110) {
  for (int y = int(cy - r); y <= int(cy + r); ++y)
    for (int x = int(cx - r); x <= int(cx + r); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1.0) continue;
      const int band = int((1.0 - d) * bands);  // 0 at the rim
      c.blend(x, y, col, strength * (band + 1) / (bands + 1));
    }
}

// Darkens (or tints) the whole picture towards a colour.
void wash(Canvas& c, uint32_t col, int a) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) c.blend(x, y, col, a);
}

// ---- Skies and land ----

// A sky in flat bands of 16 rows from top through mid (at half the horizon) to low, with a
// dithered row at each seam, as pixel art shades a gradient.
void sky(Canvas& c, uint32_t top, uint32_t mid, uint32_t low, int horizon) {
  auto at = [&](int y) {
    return y < horizon / 2 ? mix(top, mid, y * 512 / std::max(1, horizon))
                           : mix(mid, low, std::min(256, (y - horizon / 2) * 512 / std::max(1, horizon)));
  };
  for (int y = 0; y < H; ++y) {
    const int band = y / 16;
    uint32_t col = at(band * 16 + 8);
    if (y % 16 == 15) col = at(band * 16 + 24);
    for (int x = 0; x < W; ++x) c.set(x, y, (y % 16 == 15 && (x & 1)) ? at(band * 16 + 8) : col);
  }
}

// Stars above maxY; keep (0..256) of them stay lit. The brightest get a small cross.
void starField(Canvas& c, int maxY, int keep, uint32_t seed) {
  for (int y = 2; y < maxY; ++y)
    for (int x = 2; x < W - 2; ++x) {
      if (hashNoise(x, y, seed) <= 251) continue;
      if (int(hashNoise(x, y, seed + 1)) >= keep) continue;
      const bool big = hashNoise(x, y, seed + 2) > 200;
      const uint32_t col = hashNoise(x, y, seed + 3) > 128 ? rgb(255, 250, 220) : rgb(170, 190, 255);
      c.set(x, y, col);
      if (big)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.blend(x + dx, y + dy, col, 150);
    }
}

// A band of hills whose top is a sum of sines; shaded from top to bottom.
void hills(Canvas& c, int base, int amp, double phase, uint32_t top, uint32_t low, uint32_t rim) {
  for (int x = 0; x < W; ++x) {
    const double t = x * 2 * M_PI / W;
    const int h = base - int(amp * (0.6 * std::sin(2 * t + phase) + 0.3 * std::sin(5 * t + 2 * phase) +
                                    0.1 * std::sin(13 * t + phase)));
    for (int y = h; y < H; ++y) c.set(x, y, mix(top, low, std::min(256, (y - h) * 3)));
    c.set(x, h, rim);
  }
}

// The sun or the moon, with a ringed halo.
void orb(Canvas& c, int cx, int cy, int r, uint32_t face, uint32_t halo) {
  ringGlow(c, cx, cy, r * 2.6, halo, 3, 90);
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) c.set(cx + x, cy + y, (x + y < -r / 2) ? mix(face, 0xFFFFFF, 120) : face);
}

// A floor of area wall cells from row y0 down to y1, with the area's surface on top.
void areaFloor(Canvas& c, const AreaStyle& s, int y0, int x0 = 0, int x1 = W, int y1 = H) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) c.set(x, y, safeColour(wallPixel(s, (x - x0) & 31, (y - y0) & 31, ((x - x0) / 32 + (y - y0) / 32) & 1)));
  for (int x = x0; x < x1; ++x) {
    c.set(x, y0, s.top[2]);
    c.set(x, y0 + 1, s.top[1]);
    c.set(x, y0 + 2, (x & 3) ? s.top[1] : s.top[0]);
    c.set(x, y0 + 3, s.top[0]);
  }
}

// A rectangle of area wall cells (towers, doors, pillars).
void areaBlock(Canvas& c, const AreaStyle& s, int x0, int y0, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.set(x0 + x, y0 + y, safeColour(wallPixel(s, x & 31, y & 31, (x / 32 + y / 32) & 1)));
  c.rect(x0, y0, w, h, s.wall[0]);
}

// The area's field background, cropped from its top left.
void areaBackdrop(Canvas& c, const AreaStyle& s, int x0, int y0, int w, int h, int sx = 0, int sy = 0) {
  const Canvas bg = drawBackground(s);
  c.blitPart(bg, sx, sy, w, h, x0, y0, false);
}

// An area's room: its field background with a floor of its cells from y = 352.
Canvas areaScene(const char* stem) {
  const AreaStyle& s = *areaStyleByStem(stem);
  Canvas c(W, H, 0);
  areaBackdrop(c, s, 0, 0, W, H);
  areaFloor(c, s, 352);
  return c;
}

// ---- Figures ----

// The cottage on the hill, 96x80 before zooming: plaster and timber, a red roof, a lit window.
Canvas cottage(bool lit, bool doorOpen, bool smoke) {
  Canvas c(96, 84, kKey);
  const Pal wall{rgb(236, 220, 184), rgb(206, 184, 140), rgb(150, 126, 96)};
  const Pal roof{rgb(220, 100, 80), rgb(176, 64, 54), rgb(110, 36, 40)};
  const Pal wood{rgb(176, 120, 72), rgb(130, 84, 48), rgb(84, 52, 30)};
  // Chimney behind the roof.
  c.fillRect(66, 10, 10, 26, rgb(130, 110, 110));
  c.fillRect(66, 10, 10, 3, rgb(96, 80, 84));
  if (smoke)
    for (int k = 0; k < 4; ++k) c.disc(72 + k * 3, 4 - k * 0, 3 - k / 2, rgb(220, 220, 230));
  c.fillRect(12, 40, 72, 42, wall.md);
  c.fillRect(12, 40, 3, 42, wall.lt);
  c.fillRect(81, 40, 3, 42, wall.dk);
  for (int x : {12, 46, 81}) c.fillRect(x, 40, 3, 42, wood.md);  // timber posts
  c.fillRect(12, 58, 72, 2, wood.md);
  // The roof: a wide triangle with rows of tiles.
  double rx[] = {2, 48, 94}, ry[] = {44, 8, 44};
  shadedPoly(c, rx, ry, 3, roof);
  for (int y = 16; y < 44; y += 6)
    for (int x = 0; x < 96; ++x)
      if (c.get(x, y) != kKey && ((x + y) % 8) < 6) c.set(x, y, roof.dk);
  // Window with a cross, lit or dark.
  const uint32_t glass = lit ? rgb(255, 220, 120) : rgb(60, 70, 110);
  c.fillRect(20, 48, 18, 16, wood.dk);
  c.fillRect(22, 50, 14, 12, glass);
  c.fillRect(28, 50, 2, 12, wood.dk);
  c.fillRect(22, 55, 14, 2, wood.dk);
  // Door: closed planks, or open with the warm room behind.
  c.fillRect(56, 56, 18, 26, wood.dk);
  if (doorOpen) {
    c.fillRect(58, 58, 14, 24, rgb(255, 214, 130));
    c.fillRect(58, 58, 4, 24, wood.md);
  } else {
    c.fillRect(58, 58, 14, 24, wood.md);
    c.fillRect(64, 58, 1, 24, wood.dk);
    c.set(70, 70, kTrimGold.lt);
  }
  c.outline(kInk);
  return c;
}

// The star spirit: a golden five-point star with a face; mood 0 smiles, 1 is sad, 2 beams.
Canvas spiritSprite(int mood) {
  Canvas c(48, 48, kKey);
  shadedStar(c, 24, 26, 22, 10, 5, 0.0, kStarGold);
  // Eyes.
  if (mood == 2) {
    for (int ex : {18, 28}) {
      c.set(ex, 25, kInk);
      c.set(ex + 1, 24, kInk);
      c.set(ex + 2, 25, kInk);
    }
  } else {
    for (int ex : {18, 28}) {
      c.fillRect(ex, mood == 1 ? 24 : 23, 2, mood == 1 ? 3 : 4, kInk);
      c.set(ex, mood == 1 ? 24 : 23, 0xFFFFFF);
    }
    if (mood == 1) {
      c.set(17, 22, kInk);  // worried brows
      c.set(31, 22, kInk);
    }
  }
  // Mouth and cheeks.
  if (mood == 1) {
    c.fillRect(22, 31, 4, 1, kInk);
    c.set(21, 32, kInk);
    c.set(26, 32, kInk);
  } else {
    c.set(21, 30, kInk);
    c.fillRect(22, 31, 4, 1, kInk);
    c.set(26, 30, kInk);
  }
  c.fillRect(15, 29, 2, 1, rgb(255, 150, 130));
  c.fillRect(31, 29, 2, 1, rgb(255, 150, 130));
  c.outline(rgb(150, 90, 30));
  return c;
}

// A tiny four-point twinkle.
void twinkle(Canvas& c, int x, int y, int r, uint32_t col) {
  for (int k = -r; k <= r; ++k) {
    c.set(x + k, y, col);
    c.set(x, y + k, col);
  }
  c.set(x, y, 0xFFFFFF);
}

// The spirit with its halo and sparkles, `k` times its size, centred at (cx, cy).
void spirit(Canvas& c, int cx, int cy, int k, int mood) {
  ringGlow(c, cx, cy, 34.0 * k, rgb(255, 236, 160), 4, 120);
  const Canvas s = zoom(spiritSprite(mood), k);
  c.blit(s, cx - s.w / 2, cy - s.h / 2);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + 0.4;
    twinkle(c, cx + int(std::cos(a) * 30 * k), cy + int(std::sin(a) * 28 * k), 1 + (i & 1), rgb(255, 246, 190));
  }
}

// The mage, grown k times, standing with her feet on `ground` at centre x; facing left flips her.
void mage(Canvas& c, int cx, int ground, int k, int cell = 0, bool left = false, bool aiming = false,
          double angle = 0) {
  Canvas m = zoom(storyMage(cell, aiming, angle), k);
  if (left) m = mirror(m);
  c.blit(m, cx - m.w / 2, ground - 63 * k);
}

// A light held in a cage: a glowing ball behind iron bars.
void caged(Canvas& c, int cx, int cy, int r, uint32_t col, bool open) {
  ringGlow(c, cx, cy, r * 3.0, col, 4, 130);
  c.disc(cx, cy, r, mix(col, 0xFFFFFF, 140));
  c.disc(cx - r / 3, cy - r / 3, std::max(1, r / 3), 0xFFFFFF);
  if (open) return;
  const uint32_t iron = rgb(60, 56, 70), ironLt = rgb(120, 116, 130);
  for (int i = -2; i <= 2; ++i) {
    const int x = cx + i * r * 2 / 3;
    c.fillRect(x, cy - r - 6, 2, 2 * r + 12, iron);
    c.set(x, cy - r - 6, ironLt);
  }
  c.fillRect(cx - r - 4, cy - r - 8, 2 * r + 10, 3, iron);
  c.fillRect(cx - r - 4, cy + r + 5, 2 * r + 10, 3, iron);
  c.fillRect(cx - r - 4, cy - r - 8, 2 * r + 10, 1, ironLt);
}

// A boss from the enemy pictures: its first cell, grown k times, feet on `ground` at centre x.
void boss(Canvas& c, const char* kindName, int variant, int cx, int ground, int k, int cell = 0) {
  for (int i = 0; i < kEnemyKindCount; ++i) {
    const EnemyKind& kind = kEnemyKinds[i];
    if (std::strcmp(kind.name, kindName) != 0) continue;
    const Canvas strip = foe::drawStrip(foe::stripSpecOf(i, variant));
    Canvas one(kind.cellW, kind.cellH, kKey);
    one.blitPart(strip, cell * kind.cellW, 0, kind.cellW, kind.cellH, 0, 0, false);
    const Canvas big = mirror(zoom(one, k));  // facing the viewer's left, towards the hero
    c.blit(big, cx - big.w / 2, ground - big.h);
    return;
  }
}

// ---- Lettering ----

// Text of the game's font as a mask (1 inside, key outside), `size` pixels high; w is its advance.
struct Letters {
  Canvas mask;
  int w = 0;
};

Letters letters(const std::string& utf8, int size) {
  const std::string s = plat::utf8ToCp932(utf8);
  plat::setFontType(0);
  plat::setTextSize(size);
  plat::setClipArea(0, 0, plat::kScreenW, plat::kScreenH);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawText(4, 4, s.c_str(), 0xFFFFFF);
  Letters l;
  l.w = std::min(plat::kScreenW - 8, plat::textWidth(s.c_str()));
  l.mask = Canvas(l.w + 8, size + 10, kKey);
  const uint32_t* back = plat::backBuffer();
  for (int y = 0; y < l.mask.h; ++y)
    for (int x = 0; x < l.mask.w; ++x)
      if ((back[y * plat::kScreenW + x] & 0xFF) > 120) l.mask.set(x, y, 1);
  plat::clearScreen();
  plat::setTextSize(18);
  plat::setFontType(1);
  return l;
}

// Sets a mask into the picture at (x, y): a drop shadow, a dark rim, a face shaded top to bottom.
void setLetters(Canvas& c, const Letters& l, int x, int y, int k, uint32_t top, uint32_t bottom, uint32_t rim) {
  const Canvas m = zoom(l.mask, k);
  const int r = k;  // rim width grows with the letters
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.get(i, j) == 1)
        for (int dy = -r; dy <= r + k; ++dy)
          for (int dx = -r; dx <= r + k; ++dx)
            if (m.get(i + dx, j + dy) != 1) c.set(x + i + dx, y + j + dy, (dx > r || dy > r) ? scale(rim, 60) : rim);
  int y0 = m.h, y1 = 0;
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.get(i, j) == 1) y0 = std::min(y0, j), y1 = std::max(y1, j);
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.get(i, j) == 1) c.set(x + i, y + j, mix(top, bottom, (j - y0) * 256 / std::max(1, y1 - y0)));
}

// The story's text window across the bottom: a dark blue panel with a gold frame, the lines
// centred as one block (so a quotation's indented second line keeps its indent).
void caption(Canvas& c, std::initializer_list<const char*> lines) {
  const int x0 = 20, y0 = 384, w = 600, h = 84;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) c.blend(x, y, mix(rgb(30, 40, 96), rgb(8, 10, 34), (y - y0) * 256 / h), 212);
  drawWindowFrame(c, x0, y0, w, h);
  std::vector<Letters> ls;
  int widest = 0;
  for (const char* line : lines) {
    ls.push_back(letters(line, 22));
    widest = std::max(widest, ls.back().w);
  }
  const int lineH = 30, top = y0 + (h - lineH * int(ls.size())) / 2 - 1;
  for (size_t i = 0; i < ls.size(); ++i)
    setLetters(c, ls[i], 320 - widest / 2 - 4, top + int(i) * lineH, 1, rgb(255, 255, 255), rgb(200, 214, 255), kInk);
}

// A label of area name or title: big letters centred at x.
void label(Canvas& c, const char* utf8, int cx, int y, int size, int k, uint32_t top, uint32_t bottom) {
  const Letters l = letters(utf8, size);
  setLetters(c, l, cx - (l.w + 8) * k / 2, y, k, top, bottom, kInk);
}

// ---- The opening ----

// The hill of the home by night: stars (keep of 256 lit), mountains, the title's forest edge raised
// so that the meadow shows above the text window, and the cottage on it.
constexpr int kMeadow = 352;  // the meadow's line once the forest layer is raised

Canvas nightScene(int keep, bool moon, bool lit, bool doorOpen) {
  Canvas c(W, H, 0);
  sky(c, rgb(10, 12, 44), rgb(40, 32, 96), rgb(74, 54, 126), 340);
  starField(c, 290, keep, 41);
  if (moon) orb(c, 96, 84, 24, rgb(255, 248, 214), rgb(190, 180, 240));
  hills(c, 236, 56, 0.3, rgb(64, 62, 130), rgb(36, 34, 84), rgb(130, 130, 200));
  hills(c, 286, 34, 1.7, rgb(44, 46, 100), rgb(22, 22, 56), rgb(72, 74, 140));
  const Canvas near = titleNearLayer();
  const int lift = 400 - kMeadow;
  c.blit(near, 0, -lift);
  for (int y = H - lift; y < H; ++y)
    for (int x = 0; x < W; ++x) c.set(x, y, near.get(x, H - 1));
  c.blit(cottage(lit, doorOpen, false), 272, kMeadow - 80);
  return c;
}

// 1-1: a shooting star falls towards the sleeping hill.
Canvas opening1(int part) {
  Canvas c = nightScene(256, true, part == 2, part == 2);
  if (part == 1) {
    for (int i = 0; i < 24; ++i) ringGlow(c, 600 - i * 9, 20 + i * 7, 3 + i / 5, rgb(200, 220, 255), 2, 60 + i * 4);
    ringGlow(c, 380, 196, 34, rgb(255, 240, 190), 4, 220);
    spirit(c, 380, 196, 1, 2);
    caption(c, {"ある静かな夜。丘の上の小さな家をめがけて、", "ひとすじの流れ星が落ちてきました。"});
  } else {
    // The star has landed in the meadow beside the house; its light fills the night.
    ringGlow(c, 450, 310, 120, rgb(255, 236, 170), 5, 150);
    spirit(c, 450, 300, 1, 0);
    mage(c, 390, kMeadow + 4, 2, 0);
    caption(c, {"まばゆい光に目をさました　見習い魔法使いの少女は、", "そっと扉をあけて　外へ出てみました。"});
  }
  return finish(c);
}

// 2: the spirit speaks to the girl at her door (close up).
Canvas opening2(int part) {
  Canvas c(W, H, 0);
  sky(c, rgb(10, 12, 44), rgb(40, 36, 100), rgb(70, 50, 120), 380);
  starField(c, 300, part == 1 ? 256 : 110, 41);
  hills(c, 330, 20, 0.7, rgb(40, 60, 70), rgb(14, 24, 30), rgb(90, 130, 110));
  c.blit(zoom(cottage(true, true, false), 3), -80, 132);
  // Grass in front.
  for (int x = 0; x < W; ++x)
    for (int y = 396; y < H; ++y) c.set(x, y, mix(rgb(40, 90, 70), rgb(14, 34, 30), (y - 396) * 4));
  mage(c, 330, 400, 3, part == 1 ? 0 : 2);
  spirit(c, 500, 240, 3, part == 1 ? 0 : 1);
  if (part == 1)
    caption(c, {"「こんばんは。わたしは星の精　ルミナ。", "　あなたに　お願いがあって来たの」"});
  else
    caption(c, {"「地の底の魔物たちが　夜空の灯を", "　うばって　閉じこめてしまったの」"});
  return finish(c);
}

// One dungeon vignette of page 3-1: the area's look, its landmark and the light held there.
void dungeonPanel(Canvas& c, int which, int x0, int y0, int w, int h) {
  static const char* const stems[4] = {"Castle", "Trap", "Inertia", "Relic"};
  const AreaStyle& s = *areaStyleByStem(stems[which]);
  areaBackdrop(c, s, x0, y0, w, h, 40 * which, 60);
  const int floorY = y0 + h - 28;
  areaFloor(c, s, floorY, x0, x0 + w, y0 + h);
  for (int y = floorY + 4; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) c.blend(x, y, 0, 60);
  switch (which) {
    case 0:  // the brick castle: two towers with battlements
      for (int tx : {x0 + 30, x0 + w - 94}) {
        areaBlock(c, s, tx, y0 + 40, 64, floorY - y0 - 40);
        for (int b = 0; b < 4; ++b) areaBlock(c, s, tx + b * 18 - 2, y0 + 28, 12, 14);
        c.fillRect(tx + 26, y0 + 70, 12, 20, kInk);
      }
      break;
    case 1:  // the maze of traps: spikes and loose blocks
      for (int x = x0 + 8; x < x0 + w - 8; x += 12) {
        double xs[] = {double(x), x + 6.0, x + 12.0}, ys[] = {double(floorY), floorY - 14.0, double(floorY)};
        shadedPoly(c, xs, ys, 3, Pal{rgb(230, 230, 240), rgb(170, 170, 190), rgb(90, 90, 110)});
      }
      for (int b = 0; b < 4; ++b) areaBlock(c, s, x0 + 24 + b * 64, y0 + 40 + (b & 1) * 30, 32, 32);
      break;
    case 2:  // the ice cave: icicles from the roof and a shining floor
      for (int x = x0 + 6; x < x0 + w - 6; x += 14) {
        const int len = 14 + int(hashNoise(x, 3, 77) % 30);
        double xs[] = {double(x), x + 10.0, x + 5.0}, ys[] = {double(y0), double(y0), double(y0 + len)};
        shadedPoly(c, xs, ys, 3, Pal{rgb(240, 250, 255), rgb(170, 210, 240), rgb(90, 130, 190)});
      }
      for (int x = x0; x < x0 + w; x += 6) c.set(x, floorY + 1, 0xFFFFFF);
      break;
    case 3:  // the ancient relic: pillars with glowing runes
      for (int px : {x0 + 28, x0 + 96, x0 + w - 128, x0 + w - 60}) {
        areaBlock(c, s, px, y0 + 20, 32, floorY - y0 - 20);
        c.fillRect(px + 13, y0 + 60, 6, 6, s.accent[2]);
        c.fillRect(px - 4, y0 + 16, 40, 6, s.wall[1]);
      }
      break;
  }
  caged(c, x0 + w / 2, y0 + h / 2 - 6, 12, kLights[which], false);
  // Frame and the area's name.
  c.rect(x0 - 1, y0 - 1, w + 2, h + 2, kTrimGold.md);
  c.rect(x0 - 2, y0 - 2, w + 4, h + 4, kInk);
  label(c, areaInfo(s.area).nameUtf8, x0 + w / 2, y0 + h - 24, 18, 1, rgb(255, 246, 200), rgb(240, 190, 90));
}

// 3: the four lights, locked in four dungeons (3-1), and the four guardians (3-2).
Canvas opening3(int part) {
  Canvas c(W, H, 0);
  sky(c, rgb(16, 10, 30), rgb(30, 20, 56), rgb(20, 14, 40), 480);
  if (part == 1) {
    for (int i = 0; i < 4; ++i) dungeonPanel(c, i, 24 + (i % 2) * 304, 12 + (i / 2) * 184, 288, 162);
    caption(c, {"うばわれた四つの灯は、つながりの迷宮の先にある", "四つのダンジョンの奥深くに　封じられています。"});
  } else {
    // The guardians on a dark stage, each under its caged light.
    for (int x = 0; x < W; ++x)
      for (int y = 320; y < 384; ++y) c.set(x, y, mix(rgb(50, 40, 80), rgb(20, 14, 36), (y - 320) * 4));
    const int xs[4] = {90, 240, 400, 552};
    boss(c, "ゴーレム", 0, xs[0], 372, 1);
    boss(c, "バルーンスライム", 0, xs[1], 330, 2);
    boss(c, "スノーマン", 0, xs[2], 372, 2);
    boss(c, "マザーコア", 0, xs[3], 350, 2);
    for (int i = 0; i < 4; ++i) caged(c, xs[i], 52, 12, kLights[i], false);
    caption(c, {"灯を守るのは　ゴーレム、バルーンスライム、", "スノーマン、そしてマザーコア。"});
  }
  return finish(c);
}

// 4: the sky loses its stars.
Canvas opening4(int part) {
  Canvas c = nightScene(part == 1 ? 90 : 6, part == 1, part == 1, false);
  if (part == 1) {
    // Stars going out: crosses fading to grey.
    for (int i = 0; i < 5; ++i) {
      const int x = 200 + i * 90, y = 40 + int(hashNoise(i, 0, 44) % 120);
      twinkle(c, x, y, 3, mix(rgb(255, 250, 220), rgb(60, 60, 90), i * 50));
    }
    caption(c, {"灯をうばわれた空からは、星がひとつ、", "またひとつと　消えていきます。"});
  } else {
    wash(c, rgb(0, 0, 10), 140);
    caption(c, {"すべての星が消えたとき、世界は", "明けることのない夜に　閉ざされてしまうのです。"});
  }
  return finish(c);
}

// 5: the girl takes up her staff (5-1) and receives the five magic shots (5-2).
Canvas opening5(int part) {
  Canvas c = homeRoomPicture();
  if (part == 1) {
    wash(c, rgb(20, 10, 30), 60);
    mage(c, 250, 440, 5, 0);
    spirit(c, 480, 170, 2, 0);
    caption(c, {"「わたし、行きます！", "　魔法なら　毎日練習してきたもの！」"});
  } else {
    wash(c, rgb(20, 10, 40), 150);
    ringGlow(c, 320, 250, 170, rgb(255, 240, 200), 6, 120);
    mage(c, 320, 370, 4, 0, false, true, -1.2);
    for (int k = 0; k < 5; ++k) {
      const double a = -M_PI / 2 + k * 2 * M_PI / 5;
      const int x = 320 + int(std::cos(a) * 150), y = 230 + int(std::sin(a) * 120);
      Canvas icon(32, 32, kKey);
      drawShotIcon(icon, 0, 0, k);
      const Canvas big = zoom(icon, 2);
      ringGlow(c, x, y, 40, rgb(255, 255, 255), 3, 80);
      c.blit(big, x - 32, y - 32);
    }
    spirit(c, 560, 80, 1, 2);
    caption(c, {"ルミナは　少女に　五つの魔法の力を授けました。", "さあ、灯をとりもどす旅のはじまりです。"});
  }
  return finish(c);
}

// 6: the first steps, into the practice dungeon behind the house.
Canvas opening6(int part) {
  const AreaStyle& s = *areaStyleByStem("Practice");
  Canvas c = areaScene("Practice");
  // The stone doorway: a wall of the area's blocks with a dark arch.
  areaBlock(c, s, 220, 96, 200, 256);
  for (int y = 150; y < 352; ++y)
    for (int x = 270; x < 370; ++x) {
      const double dx = (x - 320) / 50.0, dy = (y - 200) / 50.0;
      if (y >= 200 || dx * dx + dy * dy <= 1.0) c.set(x, y, part == 1 ? rgb(14, 10, 24) : mix(rgb(60, 50, 30), rgb(255, 230, 160), (352 - y)));
    }
  for (int tx : {236, 388}) {  // torches
    c.fillRect(tx, 220, 8, 20, rgb(90, 60, 40));
    ringGlow(c, tx + 4, 212, 28, rgb(255, 170, 60), 3, 140);
    c.disc(tx + 4, 214, 5, rgb(255, 200, 90));
    c.disc(tx + 4, 216, 2, rgb(255, 250, 220));
  }
  if (part == 1) {
    mage(c, 120, 352, 2, 5);
    spirit(c, 200, 180, 1, 0);
    caption(c, {"「まずは　家のそばの練習用ダンジョンで、", "　魔法の使い方を　たしかめましょう」"});
  } else {
    mage(c, 320, 352, 2, 0, true);
    ringGlow(c, 320, 260, 90, rgb(255, 230, 160), 4, 90);
    spirit(c, 380, 220, 1, 2);
    caption(c, {"こうして　小さな魔法使いの", "大きな冒険が　はじまったのです。"});
  }
  return finish(c);
}

// ---- The ending ----

// 1: the last guardian falls and the four lights break free.
Canvas ending1() {
  const AreaStyle& s = *areaStyleByStem("Relic");
  Canvas c = areaScene("Relic");
  for (int px : {40, 560}) areaBlock(c, s, px, 40, 40, 312);
  for (int i = 0; i < 4; ++i) {
    const int x = 200 + i * 80, y = 110 + (i % 2) * 40;
    for (int t = 0; t < 10; ++t) ringGlow(c, x, y + 20 + t * 18, 10 - t / 2, kLights[i], 2, 90 - t * 8);
    caged(c, x, y, 14, kLights[i], true);
  }
  // Pieces of the broken cage on the floor.
  for (int i = 0; i < 9; ++i) c.fillRect(220 + i * 24, 340 + (i % 3) * 3, 10, 3, rgb(60, 56, 70));
  mage(c, 120, 352, 2, 0, false, true, -0.9);
  caption(c, {"四つめの灯が　ついに解き放たれました。", "迷宮の奥に　あたたかな光があふれます。"});
  return finish(c);
}

// 2: the lights fly home to the sky, and the stars come back.
Canvas ending2() {
  Canvas c = nightScene(256, true, true, false);
  for (int i = 0; i < 4; ++i) {
    const int x0 = 150 + i * 110;
    for (int t = 0; t < 16; ++t) ringGlow(c, x0 + t * 3, 290 - t * 15, 3 + t / 3, kLights[i], 2, 40 + t * 6);
    ringGlow(c, x0 + 48, 44, 20, kLights[i], 4, 200);
    twinkle(c, x0 + 48, 44, 5, 0xFFFFFF);
  }
  caption(c, {"灯は夜空へとのぼり、消えていた星たちが", "ひとつ、またひとつと　輝きをとりもどしました。"});
  return finish(c);
}

// 3: the spirit thanks the girl under the restored sky.
Canvas ending3() {
  Canvas c(W, H, 0);
  sky(c, rgb(14, 18, 60), rgb(50, 50, 130), rgb(110, 80, 150), 380);
  starField(c, 340, 256, 53);
  hills(c, 350, 18, 1.9, rgb(46, 90, 80), rgb(16, 34, 36), rgb(100, 160, 130));
  for (int x = 0; x < W; ++x)
    for (int y = 396; y < H; ++y) c.set(x, y, mix(rgb(44, 96, 74), rgb(14, 34, 30), (y - 396) * 4));
  mage(c, 220, 400, 3, 0);
  spirit(c, 430, 230, 3, 2);
  caption(c, {"「ありがとう。あなたの勇気が", "　この空を　とりもどしてくれたのね」"});
  return finish(c);
}

// 4: dawn over the hills.
Canvas ending4() {
  Canvas c(W, H, 0);
  sky(c, rgb(60, 80, 170), rgb(240, 150, 120), rgb(255, 220, 150), 330);
  orb(c, 320, 300, 40, rgb(255, 240, 190), rgb(255, 200, 120));
  hills(c, 300, 40, 0.2, rgb(120, 110, 150), rgb(80, 70, 110), rgb(190, 150, 170));
  hills(c, 350, 24, 2.4, rgb(70, 120, 90), rgb(30, 60, 50), rgb(150, 200, 130));
  for (int i = 0; i < 6; ++i) {  // birds
    const int x = 120 + i * 70, y = 120 + (i % 3) * 18;
    c.set(x, y, kInk), c.set(x + 1, y - 1, kInk), c.set(x + 2, y, kInk), c.set(x + 3, y - 1, kInk), c.set(x + 4, y, kInk);
  }
  caption(c, {"長い夜が明け、", "丘の上に　やさしい朝日がさしこみます。"});
  return finish(c);
}

// 5: home again in the morning.
Canvas ending5() {
  Canvas c(W, H, 0);
  sky(c, rgb(110, 170, 240), rgb(170, 210, 250), rgb(230, 240, 250), 360);
  for (int k = 0; k < 3; ++k) {  // clouds
    const int x = 90 + k * 200, y = 70 + (k % 2) * 40;
    for (int b = 0; b < 4; ++b) c.disc(x + b * 20, y - (b % 2) * 8, 16, 0xFFFFFF);
    c.fillRect(x - 8, y, 84, 10, rgb(230, 236, 250));
  }
  hills(c, 330, 20, 0.9, rgb(110, 190, 100), rgb(50, 110, 60), rgb(180, 230, 140));
  c.blit(zoom(cottage(false, true, true), 2), 300, 224);
  for (int i = 0; i < 30; ++i)  // flowers
    c.set(int(hashNoise(i, 5, 55) % W), 360 + int(hashNoise(i, 6, 55) % 20), i % 2 ? rgb(255, 240, 120) : rgb(255, 150, 180));
  mage(c, 250, 390, 2, 4);
  caption(c, {"少女は　なつかしい我が家へと", "帰ってきました。"});
  return finish(c);
}

// 6: the spirit goes back to the sea of stars.
Canvas ending6() {
  Canvas c(W, H, 0);
  sky(c, rgb(20, 20, 70), rgb(120, 70, 140), rgb(250, 160, 110), 400);
  starField(c, 200, 256, 57);
  hills(c, 360, 16, 3.0, rgb(60, 60, 90), rgb(26, 24, 44), rgb(130, 110, 150));
  for (int t = 0; t < 14; ++t) ringGlow(c, 420 - t * 14, 120 + t * 16, 4 + t / 3, rgb(255, 236, 170), 2, 150 - t * 8);
  spirit(c, 420, 110, 2, 2);
  mage(c, 200, 400, 3, 0, false, true, -1.0);
  caption(c, {"ルミナは　星の海へと帰っていきます。", "「また会いましょう、小さな魔法使いさん」"});
  return finish(c);
}

// 7: deep in the connecting labyrinth, a sealed door stirs.
Canvas ending7() {
  const AreaStyle& s = *areaStyleByStem("Labyrinth");
  Canvas c = areaScene("Labyrinth");
  areaBlock(c, s, 208, 64, 224, 288);
  c.fillRect(256, 128, 128, 224, rgb(24, 16, 40));
  c.rect(256, 128, 128, 224, s.accent[1]);
  for (int y = 140; y < 352; y += 30)
    if (y + 20 < 352)
      for (int x = 268; x < 384; x += 30) c.rect(x, y, 20, 20, s.accent[0]);
  ringGlow(c, 320, 240, 70, rgb(180, 90, 255), 5, 120);
  // The seal: a ring of runes.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    c.fillRect(320 + int(std::cos(a) * 44) - 2, 240 + int(std::sin(a) * 44) - 2, 5, 5, rgb(230, 190, 255));
  }
  wash(c, rgb(6, 0, 18), 70);
  caption(c, {"けれど　つながりの迷宮の奥では、封じられた扉が", "静かに目をさまそうとしていました……"});
  return finish(c);
}

// 8: the end.
Canvas ending8() {
  Canvas c = nightScene(256, false, true, false);
  ringGlow(c, 320, 130, 130, rgb(255, 240, 200), 5, 70);
  label(c, "おしまい", 320, 40, 48, 2, rgb(255, 236, 140), rgb(236, 110, 150));
  label(c, "ルミナリアを　あそんでくれて　ありがとう！", 320, 196, 22, 1, 0xFFFFFF, rgb(200, 214, 255));
  spirit(c, 560, 70, 1, 2);
  mage(c, 210, kMeadow + 4, 2, 0, false, true, -1.0);
  return finish(c);
}

}  // namespace

int generateStoryArt(const PackPaths& p) {
  int rc = 0;
  Canvas (*const opening[6])(int) = {opening1, opening2, opening3, opening4, opening5, opening6};
  for (int page = 1; page <= 6; ++page)
    for (int part = 1; part <= 2; ++part)
      rc |= save(p, opening[page - 1](part), "bg_opening" + std::to_string(page) + "-" + std::to_string(part) + ".png");
  Canvas (*const ending[8])() = {ending1, ending2, ending3, ending4, ending5, ending6, ending7, ending8};
  for (int i = 0; i < 8; ++i) rc |= save(p, ending[i](), "bg_ending_0" + std::to_string(i + 1) + ".png");
  return rc;
}

}  // namespace art
