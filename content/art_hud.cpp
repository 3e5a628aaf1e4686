// HUD pictures: panels, bar cells, digit fonts, the shot icons, ailment badges and the banners
// (level up, game over, stars).
#include <algorithm>
#include <cmath>
#include "content/art_common.h"

namespace art {
namespace {

constexpr uint32_t kPanelFill = 0x1C1834;
constexpr uint32_t kPanelFill2 = 0x262046;
constexpr uint32_t kFrameLt = 0xD8D4FF;
constexpr uint32_t kFrameMd = 0x8C84D0;

// A rounded panel: dark fill, a light frame and a darker inner line.
void panel(Canvas& c, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      bool corner = (i == 0 || i == w - 1) && (j == 0 || j == h - 1);
      if (corner) continue;
      uint32_t col = mix(kPanelFill2, kPanelFill, j * 256 / std::max(1, h - 1));
      if (i == 0 || j == 0 || i == w - 1 || j == h - 1) col = (j == 0 || i == 0) ? kFrameLt : kFrameMd;
      else if (i == 1 || j == 1 || i == w - 2 || j == h - 2) col = 0x0C0A18;
      c.set(x + i, y + j, col);
    }
}

// A bar cell: vertical gradient of `h` rows with a bright line near the top and a dark base.
Canvas barCell(int w, int h, uint32_t top, uint32_t bottom) {
  Canvas c(w, h, kKey);
  for (int y = 0; y < h; ++y) {
    uint32_t col = mix(top, bottom, y * 256 / std::max(1, h - 1));
    if (y == 0) col = 0x100C20;
    else if (y == h - 1) col = 0x100C20;
    else if (y == 2) col = mix(col, 0xFFFFFF, 110);
    c.fillRect(0, y, w, 1, col);
  }
  return c;
}

// End cap: a rounded bracket closing the bar on the right.
Canvas capCell(int w, int h) {
  Canvas c(w, h, kKey);
  for (int y = 0; y < h; ++y) {
    int inset = (y == 0 || y == h - 1) ? 2 : (y == 1 || y == h - 2) ? 1 : 0;
    for (int x = 0; x < 4 - inset; ++x) c.set(x, y, x == 3 - inset ? kFrameMd : (x == 0 ? 0x100C20 : kFrameLt));
  }
  c.fillRect(1, 2, 1, h - 4, kFrameLt);
  return c;
}

Canvas barSheet(const PictureGrid& g, const uint32_t (*grad)[2], const int* kinds) {
  const int cells = g.count, w = g.w, h = g.h;
  Sheet s = sheetFor(g);
  for (int i = 0; i < cells; ++i) {
    if (kinds[i] == 2) s.put(i, capCell(w, h));
    else if (kinds[i] == 1) s.put(i, barCell(w, h, grad[i][0], grad[i][1]));
  }
  return s.c;
}

// Digits: the 5x7 glyphs stretched to the cell, light with a dark edge.
Canvas digitFont(const PictureGrid& g, const char* chars, int gx, int gy, int gw, int gh, uint32_t top,
                 uint32_t bottom) {
  const int n = g.count, cw = g.w, ch = g.h;
  Sheet s = sheetFor(g);
  for (int i = 0; i < n; ++i) {
    Canvas m(cw, ch, kKey);
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        int col = x * 5 / gw, row = y * 7 / gh;
        if (!glyphBit(chars[i], col, row)) continue;
        uint32_t c = mix(top, bottom, y * 256 / std::max(1, gh - 1));
        m.set(gx + x, gy + y, c);
      }
    m.outline(0x140E24);
    s.put(i, m);
  }
  return s.c;
}

// st_budstate: six ailment badges of 64x32, each a coloured plate with a pictogram and a down
// arrow or a symbol.
Canvas budstate() {
  Sheet s = sheetFor(pictureGrid("st_budstate.png"));
  const uint32_t plate[6] = {rgb(200, 90, 220), rgb(70, 70, 110), rgb(90, 160, 120),
                             rgb(220, 80, 70), rgb(70, 120, 220), rgb(150, 90, 240)};
  for (int k = 0; k < 6; ++k) {
    Canvas m(64, 32, kKey);
    Pal pp = palOf(plate[k]);
    // Rounded badge 44x20 centred on the cell.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 44; ++x) {
        bool corner = (x < 2 || x > 41) && (y < 2 || y > 17) && !((x == 1 || x == 42) && (y == 1 || y == 18));
        if (corner) continue;
        m.set(10 + x, 6 + y, y < 7 ? pp.lt : y < 14 ? pp.md : pp.dk);
      }
    int ix = 22, iy = 16;  // pictogram centre
    switch (k) {
      case 0:  // confusion: a spiral and a question mark
        for (int i = 0; i < 40; ++i) {
          double a0 = i * 0.4, a1 = (i + 1) * 0.4, r0 = 0.5 + i * 0.2, r1 = 0.5 + (i + 1) * 0.2;
          thickLine(m, ix + std::cos(a0) * r0, iy + std::sin(a0) * r0, ix + std::cos(a1) * r1,
                    iy + std::sin(a1) * r1, 0.8, 0xFFFFFF);
        }
        text(m, 35, 9, "?", 0xFFFFFF, 2, 2, 0);
        break;
      case 1:  // darkness: a closed eye beside a black cloud
        for (int x = -7; x <= 7; ++x) {
          double y = std::sqrt(std::max(0.0, 1.0 - x * x / 49.0)) * 4;
          m.fillRect(ix + x, int(iy + y) - 1, 1, 2, 0xFFFFFF);
        }
        for (int i = -4; i <= 4; i += 4) m.line(ix + i, iy + 4, ix + i + (i > 0) - (i < 0), iy + 7, 0xFFFFFF);
        m.disc(38, 16, 5, 0x0C0A14);
        m.disc(44, 13, 6, 0x0C0A14);
        m.disc(49, 17, 4, 0x0C0A14);
        m.fillRect(38, 17, 12, 4, 0x0C0A14);
        m.line(40, 11, 43, 8, 0x5A5A80);
        break;
      case 2:  // slow: a snail
        m.disc(ix, iy - 1, 6, 0xFFE0A0);
        for (int i = 0; i < 22; ++i) {
          double a = i * 0.5, r = 0.5 + i * 0.22;
          m.set(int(ix + std::cos(a) * r), int(iy - 1 + std::sin(a) * r), 0x8A5A20);
        }
        m.fillRect(ix - 8, iy + 5, 18, 3, 0xFFF4D0);
        m.line(ix + 8, iy + 5, ix + 11, iy, 0xFFF4D0);
        m.line(ix + 10, iy + 5, ix + 13, iy + 1, 0xFFF4D0);
        break;
      case 3:  // attack down: a sword
        thickLine(m, ix - 7, iy + 7, ix + 6, iy - 6, 1.2, 0xFFFFFF);
        thickLine(m, ix - 6, iy + 1, ix, iy + 7, 0.8, 0xFFE080);
        break;
      case 4:  // defence down: a shield
      {
        double xs[] = {double(ix - 7), double(ix + 7), double(ix + 6), double(ix), double(ix - 6)};
        double ys[] = {double(iy - 7), double(iy - 7), double(iy + 2), double(iy + 8), double(iy + 2)};
        m.fillPoly(xs, ys, 5, 0xFFFFFF);
        m.line(ix, iy - 5, ix, iy + 5, pp.md);
        m.line(ix - 5, iy - 2, ix + 5, iy - 2, pp.md);
        break;
      }
      case 5:  // magic down: a star
        star(m, ix, iy, 8, 3.5, 5, 0, 0xFFFFFF);
        star(m, ix, iy, 4, 2, 5, 0, 0xFFE080);
        break;
    }
    if (k >= 3) {  // the down arrow of the weakening ailments
      int ax = 41, ay = 8;
      m.fillRect(ax - 2, ay, 5, 8, 0xFFE070);
      double xs[] = {double(ax - 6), double(ax + 7), double(ax + 0.5)};
      double ys[] = {double(ay + 8), double(ay + 8), double(ay + 15)};
      m.fillPoly(xs, ys, 3, 0xFFE070);
    }
    m.outline(kInk);
    s.put(k, m);
  }
  return s.c;
}

Canvas starSheet() {
  Sheet s = sheetFor(pictureGrid("st_star.png"));
  const uint32_t cols[6] = {rgb(255, 240, 140), rgb(255, 255, 220), rgb(160, 230, 255),
                            rgb(255, 180, 230), rgb(255, 255, 220), rgb(255, 220, 110)};
  for (int f = 0; f < 6; ++f) {
    Canvas m(32, 32, kKey);
    double r = 9 + 4 * std::sin(f * M_PI / 3), rot = f * M_PI / 15;
    shadedStar(m, 16, 16, r + 2, r * 0.42, 5, rot, palOf(cols[f]));
    if (f % 2 == 0) {  // glints
      m.line(16, 16 - int(r) - 4, 16, 16 - int(r) - 1, 0xFFFFFF);
      m.line(16 + int(r) + 1, 16, 16 + int(r) + 4, 16, 0xFFFFFF);
    }
    m.set(15, 14, 0xFFFFFF);
    m.outline(kInk);
    s.put(f, m);
  }
  return s.c;
}

}  // namespace

void drawShotIcon(Canvas& c, int x, int y, int kind) {
  const uint32_t col[5] = {rgb(120, 220, 255), rgb(140, 255, 150), rgb(90, 140, 255), rgb(255, 150, 60),
                           rgb(200, 100, 255)};
  Canvas m(32, 32, kKey);
  // A round medallion in the kind's colour.
  Pal pp = palOf(mix(col[kind], 0x181028, 120));
  shadedEllipse(m, 16, 16, 14.5, 14.5, pp);
  m.ellipse(16, 16, 12, 12, mix(col[kind], 0x181028, 170));
  Pal bright = palOf(col[kind]);
  switch (kind) {
    case 0:  // gatling: three darts
      for (int i = 0; i < 3; ++i) {
        int yy = 10 + i * 6;
        thickLine(m, 7 + (i % 2) * 3, yy, 20 + (i % 2) * 3, yy, 0.9, bright.lt);
        shadedEllipse(m, 22 + (i % 2) * 3, yy, 2.3, 2.3, bright);
      }
      break;
    case 1:  // storm: a fan
      for (int i = -2; i <= 2; ++i) {
        double a = i * 0.35;
        thickLine(m, 8, 16, 8 + std::cos(a) * 15, 16 + std::sin(a) * 15, 0.8, bright.lt);
        shadedEllipse(m, 8 + std::cos(a) * 15, 16 + std::sin(a) * 15, 1.8, 1.8, bright);
      }
      break;
    case 2:  // wave: two sine waves
      for (int x = 5; x <= 27; ++x) {
        double s = std::sin((x - 5) * 0.45) * 5;
        thickLine(m, x, 16 + s, x + 1, 16 + std::sin((x - 4) * 0.45) * 5, 0.9, bright.lt);
        m.set(x, int(16 - s), bright.md);
      }
      break;
    case 3:  // blast: a bomb on an arc
      for (int i = 0; i < 10; ++i) m.set(5 + i * 2, int(24 - std::sin(i * 0.32) * 14), 0xFFFFFF);
      shadedEllipse(m, 21, 18, 6, 6, Pal{rgb(110, 100, 140), rgb(60, 52, 90), rgb(30, 24, 50)});
      star(m, 24, 11, 4, 1.5, 4, 0.3, rgb(255, 220, 90));
      break;
    case 4:  // gravity: a black core in a ring
      m.ellipse(16, 16, 10, 4, bright.lt);
      m.ellipse(16, 16, 9, 3, mix(col[kind], 0x181028, 170));
      shadedEllipse(m, 16, 16, 5.5, 5.5, Pal{rgb(120, 80, 160), rgb(40, 20, 60), rgb(10, 4, 20)});
      m.set(14, 14, 0xFFFFFF);
      break;
  }
  m.outline(kInk);
  c.blit(m, x, y);
}

int generateHudArt(const PackPaths& p) {
  int rc = 0;
  // Shot icons.
  {
    Sheet s = sheetFor(pictureGrid("st_bullet.png"));
    for (int k = 0; k < 5; ++k) drawShotIcon(s.c, s.x(k), 0, k);
    rc |= save(p, s.c, "st_bullet.png");
  }
  // Bars: cell meanings follow the HUD (0 unused, 1 empty, ...).
  const uint32_t kEmpty[2] = {rgb(50, 44, 70), rgb(24, 20, 40)};
  {
    const uint32_t g[6][2] = {{kEmpty[0], kEmpty[1]}, {kEmpty[0], kEmpty[1]}, {rgb(150, 250, 150), rgb(30, 150, 80)},
                              {rgb(255, 240, 170), rgb(230, 150, 40)}, {rgb(255, 150, 130), rgb(190, 30, 40)}, {0, 0}};
    const int kinds[6] = {1, 1, 1, 1, 1, 2};
    rc |= save(p, barSheet(pictureGrid("st_life_bar.png"), g, kinds), "st_life_bar.png");
  }
  {
    const uint32_t g[7][2] = {{kEmpty[0], kEmpty[1]}, {kEmpty[0], kEmpty[1]}, {rgb(150, 210, 255), rgb(40, 80, 210)},
                              {rgb(240, 170, 255), rgb(140, 50, 190)}, {0, 0}, {rgb(170, 180, 200), rgb(80, 90, 120)},
                              {rgb(200, 170, 200), rgb(110, 80, 120)}};
    const int kinds[7] = {1, 1, 1, 1, 2, 1, 1};
    rc |= save(p, barSheet(pictureGrid("st_magic_bar.png"), g, kinds), "st_magic_bar.png");
  }
  {
    const uint32_t g[4][2] = {{kEmpty[0], kEmpty[1]}, {kEmpty[0], kEmpty[1]}, {rgb(255, 246, 160), rgb(220, 150, 30)},
                              {rgb(255, 246, 160), rgb(220, 150, 30)}};
    const int kinds[4] = {1, 1, 1, 1};
    rc |= save(p, barSheet(pictureGrid("st_exp_bar.png"), g, kinds), "st_exp_bar.png");
  }
  {
    const uint32_t g[6][2] = {{kEmpty[0], kEmpty[1]}, {kEmpty[0], kEmpty[1]}, {rgb(255, 170, 120), rgb(200, 60, 40)},
                              {rgb(255, 130, 200), rgb(160, 30, 110)}, {rgb(255, 250, 150), rgb(230, 120, 20)}, {0, 0}};
    const int kinds[6] = {1, 1, 1, 1, 1, 2};
    rc |= save(p, barSheet(pictureGrid("st_enemy_bar.png"), g, kinds), "st_enemy_bar.png");
  }
  // Level bar: halves of a 10-px step (full, empty) and 5-px pips (full, empty).
  {
    Sheet s = sheetFor(pictureGrid("st_level_bar.png"));
    for (int i = 0; i < 6; ++i) {
      bool full = i == 0 || i == 1 || i == 4;
      int w = (i == 1 || i == 3 || i >= 4) ? 4 : 5;  // one-pixel gap at the right of a step or pip
      Canvas m(5, 24, kKey);
      for (int y = 2; y < 22; ++y)
        for (int x = 0; x < w; ++x) {
          uint32_t col = full ? mix(rgb(255, 240, 150), rgb(220, 130, 30), (y - 2) * 256 / 19)
                              : mix(rgb(60, 52, 84), rgb(30, 26, 48), (y - 2) * 256 / 19);
          if (y == 2 || y == 21 || (x == 0 && (i != 1 && i != 3)) || x == w - 1) col = full ? rgb(120, 70, 20) : rgb(14, 10, 26);
          m.set(x, y, col);
        }
      s.put(i, m);
    }
    rc |= save(p, s.c, "st_level_bar.png");
  }
  // Fonts.
  rc |= save(p, digitFont(pictureGrid("st_font.png"), "0123456789/", 1, 2, 10, 14, rgb(255, 255, 255), rgb(190, 200, 255)), "st_font.png");
  rc |= save(p, digitFont(pictureGrid("st_font2.png"), "0123456789/%Lv", 1, 1, 5, 7, rgb(255, 255, 255), rgb(200, 210, 255)), "st_font2.png");
  rc |= save(p, digitFont(pictureGrid("st_font3.png"), "0123456789x", 1, 1, 10, 13, rgb(255, 250, 220), rgb(240, 200, 120)), "st_font3.png");
  // Panels.
  {
    // Life/magic frame: labels on the left, a rail under the bars from x 36.
    Canvas c(300, 36, kKey);
    panel(c, 0, 0, 300, 34);
    panel(c, 0, 0, 36, 34);
    text(c, 7, 5, "LP", rgb(170, 255, 170), 2, 1, 1);
    text(c, 7, 21, "MP", rgb(170, 210, 255), 2, 1, 1);
    rc |= save(p, c, "st_status1.png");
  }
  {
    // Level panel: key and coin counts on top, "Lv" and the exp bar (30..129, 18..32) below.
    Canvas c(140, 34, kKey);
    panel(c, 0, 0, 140, 34);
    drawKey(c, 28, 1, 14);
    drawCoin(c, 72, 1, 14, 0);
    shadedStar(c, 13, 16, 10, 4.5, 5, 0, palOf(rgb(255, 210, 90)));
    c.fillRect(30, 18, 100, 15, 0x0C0A18);
    rc |= save(p, c, "st_status2.png");
  }
  {
    // Enemy life panel at (144, 452): bar from x 41, rows 5..20, up to 488.
    Canvas c(492, 24, kKey);
    panel(c, 0, 0, 492, 24);
    // A little horned skull as the enemy sign.
    shadedEllipse(c, 20, 12, 8, 7, palOf(rgb(230, 220, 240)));
    c.fillRect(16, 10, 3, 3, 0x201830);
    c.fillRect(22, 10, 3, 3, 0x201830);
    c.line(13, 7, 10, 2, rgb(230, 220, 240));
    c.line(27, 7, 30, 2, rgb(230, 220, 240));
    c.fillRect(18, 16, 5, 1, 0x201830);
    c.fillRect(40, 4, 450, 17, 0x0C0A18);
    rc |= save(p, c, "st_status3.png");
  }
  rc |= save(p, budstate(), "st_budstate.png");
  rc |= save(p, starSheet(), "st_star.png");
  {
    // "LEVEL UP!" banner, 91x26 (grows from the centre in the game).
    Canvas c(91, 26, kKey);
    Canvas t = fancyText("LEVEL UP!", 2, 2, 1, rgb(255, 255, 190), rgb(255, 150, 40), rgb(70, 20, 10), 2, true);
    c.blit(t, (91 - t.w) / 2, (26 - t.h) / 2);
    rc |= save(p, c, "st_levelup.png");
  }
  {
    Canvas c(340, 60, kKey);
    Canvas t = fancyText("GAME OVER", 6, 6, 6, rgb(255, 170, 190), rgb(150, 20, 50), rgb(30, 6, 20), 3);
    c.blit(t, (340 - t.w) / 2, (60 - t.h) / 2);
    rc |= save(p, c, "st_gameover.png");
  }
  return rc;
}

}  // namespace art
