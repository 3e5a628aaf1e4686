// The windows of the in-game screens and the records: the settings window, the status page, the
// map window and the records' background.
#include <algorithm>
#include <cmath>
#include <string>
#include "content/art_common.h"
#include "platform/platform.h"

namespace art {
namespace {

const Pal kTrim{rgb(255, 240, 180), rgb(214, 170, 78), rgb(120, 80, 30)};
const uint32_t kNight = rgb(12, 14, 40), kNightDeep = rgb(6, 6, 22);

// A panel on the full-screen pages: the window frame with its body inside, drawn opaque.
void panel(Canvas& c, int x, int y, int w, int h) {
  drawWindowBody(c, x + 1, y + 1, w - 2, h - 2);
  drawWindowFrame(c, x, y, w, h);
}

// A sunken socket under an icon place: a darker rounded square with a lit lower edge.
void socket(Canvas& c, int x, int y, int size) {
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const bool corner = (i == 0 || i == size - 1) && (j == 0 || j == size - 1);
      if (corner) continue;
      uint32_t col = mix(rgb(14, 16, 44), rgb(26, 30, 70), j * 256 / size);
      if (j == 0 || i == 0) col = rgb(6, 6, 20);
      if (j == size - 1 || i == size - 1) col = rgb(70, 84, 150);
      c.set(x + i, y + j, col);
    }
}

// The page behind the panels: a night-blue field with a faint diamond lattice and scattered motes.
Canvas pageBackground() {
  Canvas c(640, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t col = mix(kNight, kNightDeep, y * 256 / 480);
      const int u = (x + y) % 32, v = (x - y + 640) % 32;
      if (u == 0 || v == 0) col = mix(col, rgb(40, 46, 100), 90);
      if (hashNoise(x, y, 71) > 253) col = rgb(150, 160, 230);
      c.set(x, y, col);
    }
  // The strip along the top where the HUD shows.
  c.fillRect(0, 0, 640, 46, kNightDeep);
  c.fillRect(0, 46, 640, 1, kTrim.dk);
  c.fillRect(0, 47, 640, 1, rgb(40, 30, 20));
  return c;
}

// The heading band: the page's name at the left, a hint or the place at the right.
void headingBand(Canvas& c) {
  panel(c, 24, 52, 592, 38);
  // A gem between the name and the hint.
  Canvas g(16, 16, kKey);
  shadedEllipse(g, 8, 8, 5, 5, palOf(rgb(120, 210, 255)));
  g.outline(kInk);
  c.blit(g, 188, 63);
  c.fillRect(204, 60, 1, 22, kTrim.dk);
}

// A '/' of the number font's height between two three-digit numbers.
void slash(Canvas& c, int x, int y) {
  for (int i = 0; i < 16; ++i) {
    c.set(x + 8 - i / 2, y + 1 + i, rgb(240, 240, 255));
    c.set(x + 9 - i / 2, y + 1 + i, rgb(150, 150, 200));
  }
}

Canvas statusPage() {
  Canvas c = pageBackground();
  headingBand(c);
  // Upper panel: life and magic, recovery and defence, the shot levels in three columns.
  panel(c, 36, 110, 568, 116);
  for (int x : {178, 280})
    for (int y = 118; y < 218; ++y) c.set(x, y, (y / 2) % 2 ? kTrim.dk : rgb(60, 50, 40));
  slash(c, 133, 135);
  slash(c, 133, 183);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) socket(c, 292 + 100 * col - 2, 126 + 48 * row, 36);
  for (int row = 0; row < 2; ++row) {
    socket(c, 54, 126 + 48 * row, 36);
    socket(c, 190, 126 + 48 * row, 36);
  }
  // Lower panels: the four consumables, the sixteen power-ups.
  panel(c, 36, 238, 112, 110);
  for (int k = 0; k < 4; ++k) socket(c, 54 + 48 * (k % 2), 254 + 48 * (k / 2), 36);
  panel(c, 196, 238, 408, 110);
  for (int k = 0; k < 16; ++k) socket(c, 214 + 48 * (k % 8), 254 + 48 * (k / 8), 36);
  // The description band: the icon at the left, three lines beside it.
  panel(c, 24, 366, 592, 100);
  socket(c, 38, 397, 36);
  for (int x = 80; x < 600; x += 2) c.set(x, 402, rgb(60, 70, 130));
  return c;
}

Canvas mapPage() {
  Canvas c = pageBackground();
  headingBand(c);
  // The map view's frame just outside (22, 110)-(616, 456); inside, a chart's grid under the rooms.
  drawWindowFrame(c, 16, 104, 606, 358);
  for (int y = 110; y < 456; ++y)
    for (int x = 22; x < 616; ++x) {
      uint32_t col = mix(rgb(20, 26, 58), rgb(10, 12, 32), (y - 110) * 256 / 346);
      if ((x - 22) % 19 == 0 || (y - 110) % 19 == 0) col = mix(col, rgb(52, 64, 120), 110);
      c.set(x, y, col);
    }
  // A compass rose in the corner of the frame.
  Canvas r(40, 40, kKey);
  star(r, 20, 20, 18, 4, 4, 0, kTrim.md);
  star(r, 20, 20, 10, 3, 4, M_PI / 4, kTrim.dk);
  r.disc(20, 20, 3, kTrim.lt);
  r.outline(kInk);
  c.blit(r, 584, 60);
  return c;
}

// The settings window: frame over body; rows 22 px apart from y 16 (window coordinates), labels
// from x 72, values from x 264, the cursor at x 16.
Canvas configWindow() {
  const PictureGrid& g = pictureGrid("st_config_window.png");
  Sheet s = sheetFor(g);
  Canvas f(g.w, g.h, kKey), b(g.w, g.h, kKey);
  drawWindowFrame(f, 0, 0, g.w, g.h);
  drawWindowBody(b, 1, 1, g.w - 2, g.h - 2);
  // Every other row a shade lighter; the value column set off from row 1 to the last button row.
  for (int r = 0; r < 13; r += 2)
    for (int y = 14 + 22 * r; y < 14 + 22 * r + 22 && y < g.h - 6; ++y)
      for (int x = 8; x < g.w - 8; ++x) b.set(x, y, mix(b.get(x, y), rgb(90, 110, 190), 40));
  for (int y = 14 + 22; y < 14 + 22 * 12; ++y) {
    b.set(250, y, rgb(8, 10, 30));
    b.set(251, y, rgb(80, 96, 170));
  }
  // The save row stands apart under a gold rule.
  for (int x = 24; x < g.w - 24; ++x) {
    b.set(x, 14 + 22 * 12 - 2, kTrim.dk);
    b.set(x, 14 + 22 * 12 - 1, kTrim.md);
  }
  s.put(0, f);
  s.put(1, b);
  return s.c;
}

// Text in the game's font as a mask (white on key), for lettering set into a picture.
Canvas textMask(const char* utf8, int size) {
  const std::string t = plat::utf8ToCp932(utf8);
  plat::setFontType(0);
  plat::setTextSize(size);
  plat::setClipArea(0, 0, plat::kScreenW, plat::kScreenH);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawText(4, 4, t.c_str(), 0xFFFFFF);
  const int w = std::min(plat::kScreenW, plat::textWidth(t.c_str()) + 8), h = std::min(plat::kScreenH, size + 12);
  Canvas m(w, h, kKey);
  const uint32_t* back = plat::backBuffer();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((back[y * plat::kScreenW + x] & 0xFF) > 110) m.set(x, y, 0xFFFFFF);
  plat::setTextSize(18);
  plat::setFontType(1);
  plat::clearScreen();
  return m;
}

// Lettering from a mask: a dark outline two pixels wide, a gold face lit from above.
void letter(Canvas& c, const Canvas& mask, int ox, int oy) {
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x)
      if (mask.get(x, y) != kKey)
        for (int dy = -2; dy <= 3; ++dy)
          for (int dx = -2; dx <= 3; ++dx) c.set(ox + x + dx, oy + y + dy, rgb(24, 12, 20));
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      if (mask.get(x, y) == kKey) continue;
      uint32_t col = mix(rgb(255, 246, 190), rgb(220, 150, 60), y * 256 / mask.h);
      if (mask.get(x, y - 2) == kKey) col = mix(col, 0xFFFFFF, 140);
      c.set(ox + x, oy + y, col);
    }
}

// The records: a starlit night over the hills, a laurel of stars, the heading, and a dark framed
// board under the four lines (drawn by the game from y 150 to 318).
Canvas scoreBackground() {
  Canvas c(640, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t col = mix(rgb(8, 10, 36), rgb(64, 40, 96), std::min(256, y * 256 / 420));
      if (hashNoise(x, y, 81) > 251) col = hashNoise(x, y, 82) > 180 ? rgb(255, 248, 220) : rgb(150, 170, 240);
      c.set(x, y, col);
    }
  // A band of the sky's river across the top.
  for (int x = 0; x < 640; ++x) {
    const double mid = 40 + 30 * std::sin(x * M_PI / 640);
    for (int y = 0; y < 140; ++y) {
      const double d = std::fabs(y - mid);
      if (d < 26 && int(hashNoise(x, y, 83)) > 200 + int(d) * 2) c.set(x, y, mix(c.get(x, y), rgb(200, 200, 255), 120));
    }
  }
  // Hills and a small house with a lit window at the bottom.
  for (int layer = 0; layer < 2; ++layer)
    for (int x = 0; x < 640; ++x) {
      const double t = x * 2 * M_PI / 640;
      const int h = (layer ? 424 : 396) + int(14 * std::sin(2 * t + layer * 2) + 6 * std::sin(7 * t + 0.5));
      const uint32_t top = layer ? rgb(20, 40, 44) : rgb(34, 38, 84), low = layer ? rgb(8, 16, 20) : rgb(18, 18, 48);
      for (int y = h; y < 480; ++y) c.set(x, y, mix(top, low, std::min(256, (y - h) * 6)));
      if (layer && hashNoise(x, 3, 84) > 140) c.set(x, h - 1, rgb(50, 90, 80));
    }
  c.fillRect(520, 392, 44, 28, rgb(70, 60, 60));
  double rx[] = {512, 542, 572}, ry[] = {394, 370, 394};
  c.fillPoly(rx, ry, 3, rgb(110, 40, 40));
  c.fillRect(530, 400, 10, 8, rgb(255, 220, 120));
  glowDisc(c, 535, 404, 10, rgb(120, 90, 30), 160);
  // The board.
  panel(c, 84, 126, 472, 216);
  for (int y = 134; y < 334; ++y)
    for (int x = 92; x < 548; ++x) c.set(x, y, mix(c.get(x, y), rgb(6, 6, 20), 120));
  for (int k = 0; k < 3; ++k)
    for (int x = 110; x < 530; x += 3) c.set(x, 188 + 50 * k, rgb(80, 90, 150));
  // The heading with a star at each side.
  const Canvas m = textMask("冒険の記録", 36);
  letter(c, m, (640 - m.w) / 2, 62);
  for (int side : {-1, 1}) {
    Canvas st(40, 40, kKey);
    shadedStar(st, 20, 20, 17, 7, 5, 0, kTrim);
    st.set(16, 14, 0xFFFFFF);
    st.outline(kInk);
    c.blit(st, 320 + side * (m.w / 2 + 34) - 20, 62 + m.h / 2 - 22);
  }
  // A last line of little stars along the board's foot.
  for (int k = 0; k < 9; ++k) {
    Canvas st(14, 14, kKey);
    shadedStar(st, 7, 7, 6, 2.5, 5, 0, k % 2 ? palOf(rgb(150, 200, 255)) : kTrim);
    st.outline(kInk);
    c.blit(st, 152 + k * 40, 350);
  }
  for (auto& p : c.px)
    if (p == kKey) p = 0x00FE00;
  return c;
}

}  // namespace

int generateWindowArt(const PackPaths& p) {
  int rc = 0;
  rc |= save(p, configWindow(), "st_config_window.png");
  rc |= save(p, statusPage(), "st_menu_window.png");
  rc |= save(p, mapPage(), "st_map_window.png");
  rc |= save(p, scoreBackground(), "bg_score.png");
  return rc;
}

}  // namespace art
