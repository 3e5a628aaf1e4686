// The shop: its room, the spirit who keeps it (drawn additively, so it glows on black) and the
// shop window's frame and body.
#include <algorithm>
#include <cmath>
#include "content/art_common.h"

namespace art {
namespace {

// Window panels in window coordinates (the window sits at (16, 48)): the greeting band, the list
// of goods beside the shopkeeper, the description band.
struct Panel {
  int x, y, w, h;
};
const Panel kShopPanels[] = {{0, 0, 608, 40}, {332, 64, 276, 236}, {0, 320, 608, 96}};

// The shop's own window: a dark timber frame with brass corner plates and rivets.
void timberFrame(Canvas& c, int x, int y, int w, int h) {
  const Pal wood{rgb(150, 98, 56), rgb(104, 64, 34), rgb(58, 34, 18)};
  const Pal brass{rgb(255, 232, 150), rgb(206, 160, 70), rgb(120, 84, 30)};
  c.rect(x, y, w, h, kInk);
  for (int k = 1; k <= 4; ++k) c.rect(x + k, y + k, w - 2 * k, h - 2 * k, k == 1 ? wood.lt : k == 4 ? wood.dk : wood.md);
  for (int i = 6; i < w - 6; i += 9) c.set(x + i, y + 2 + (i / 9) % 2, wood.dk);  // grain
  for (int j = 6; j < h - 6; j += 9) c.set(x + 2 + (j / 9) % 2, y + j, wood.dk);
  c.rect(x + 5, y + 5, w - 10, h - 10, kInk);
  for (int cx : {x, x + w - 10})
    for (int cy : {y, y + h - 10}) {
      c.fillRect(cx, cy, 10, 10, brass.dk);
      c.fillRect(cx + 1, cy + 1, 8, 8, brass.md);
      c.fillRect(cx + 2, cy + 2, 3, 3, brass.lt);
      c.set(cx + 6, cy + 6, brass.dk);
    }
}

// Under the frame: a warm dark brown deepening downwards, with faint planks; corners left keyed.
void timberBody(Canvas& c, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      uint32_t col = mix(rgb(78, 50, 40), rgb(26, 16, 20), j * 256 / std::max(1, h));
      if (j % 18 == 0) col = mix(col, 0, 60);
      else if (hashNoise((x + i) / 5, y + j, 74) > 236) col = mix(col, rgb(110, 74, 52), 80);
      c.set(x + i, y + j, col);
    }
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 3 - k; ++m) {
      c.set(x + m, y + k, kKey);
      c.set(x + w - 1 - m, y + k, kKey);
      c.set(x + m, y + h - 1 - k, kKey);
      c.set(x + w - 1 - m, y + h - 1 - k, kKey);
    }
}

Canvas shopWindow(bool bodyCell) {
  const PictureGrid& g = pictureGrid("st_shop_window01.png");
  Canvas c(g.w, g.h, kKey);
  for (const Panel& p : kShopPanels) {
    if (bodyCell) timberBody(c, p.x + 1, p.y + 1, p.w - 2, p.h - 2);
    else timberFrame(c, p.x, p.y, p.w, p.h);
  }
  if (!bodyCell) {  // row separators in the goods list, one under each good
    for (int k = 0; k < 4; ++k) {
      const int y = 134 + 44 * k - 48 + 30;
      for (int x = 352; x < 596; x += 2) c.set(x, y, rgb(120, 80, 30));
    }
  }
  return c;
}

// A stone-and-timber shop: shelves of bottles and crystals, a counter, hanging lamps.
Canvas shopRoom() {
  Canvas c(640, 480, 0);
  const Pal stone{rgb(120, 112, 132), rgb(92, 86, 106), rgb(60, 56, 74)};
  const Pal wood{rgb(170, 116, 70), rgb(126, 82, 46), rgb(80, 50, 28)};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t col;
      if (y < 360) {  // stone blocks
        const int row = y / 24, off = (row % 2) * 24;
        const bool mortar = y % 24 == 0 || (x + off) % 48 == 0;
        col = mortar ? stone.dk : stone.md;
        if (!mortar && (y % 24) < 3) col = stone.lt;
        if (!mortar && hashNoise(x / 2, y / 2, 71) > 236) col = stone.dk;
      } else {  // floor boards
        const int row = (y - 360) / 16;
        col = (y - 360) % 16 == 0 || ((x + row * 53) % 112) == 0 ? wood.dk : wood.md;
        if (hashNoise(x / 3, y, 72) > 226) col = wood.lt;
      }
      c.set(x, y, col);
    }
  // Shelves along the back wall with bottles, crystals and boxes (left ones behind the keeper).
  const uint32_t liquids[] = {rgb(220, 60, 70), rgb(70, 120, 230), rgb(90, 210, 140), rgb(240, 200, 70)};
  for (int s = 0; s < 5; ++s) {
    const int sy = s < 3 ? 110 + s * 80 : 150 + (s - 3) * 90, sx = s < 3 ? 300 : 16, n = s < 3 ? 12 : 4;
    c.fillRect(sx, sy, n * 26 + 8, 8, wood.md);
    c.fillRect(sx, sy + 8, n * 26 + 8, 3, wood.dk);
    c.fillRect(sx, sy, n * 26 + 8, 2, wood.lt);
    for (int i = 0; i < n; ++i) {
      const int bx = sx + 10 + i * 26, kind = int(hashNoise(i, s, 73) % 4);
      const uint32_t liquid = liquids[(i + s) % 4];
      if (kind == 0) {  // round flask
        c.fillRect(bx + 6, sy - 30, 6, 8, rgb(200, 210, 220));
        c.disc(bx + 9, sy - 12, 10, rgb(200, 210, 220));
        c.disc(bx + 9, sy - 11, 8, liquid);
        c.set(bx + 5, sy - 16, 0xFFFFFF);
        c.set(bx + 6, sy - 17, 0xFFFFFF);
      } else if (kind == 1) {  // tall bottle
        c.fillRect(bx + 4, sy - 34, 12, 34, rgb(190, 200, 210));
        c.fillRect(bx + 5, sy - 24, 10, 23, liquid);
        c.fillRect(bx + 7, sy - 40, 6, 7, wood.dk);
        c.fillRect(bx + 6, sy - 22, 2, 14, mix(liquid, 0xFFFFFF, 140));
      } else if (kind == 2) {  // crystal
        double xs[] = {double(bx + 9), double(bx + 17), double(bx + 9), double(bx + 1)};
        double ys[] = {double(sy - 34), double(sy - 14), double(sy), double(sy - 14)};
        shadedPoly(c, xs, ys, 4, palOf(mix(liquid, 0xFFFFFF, 80)));
      } else {  // small box
        c.fillRect(bx + 1, sy - 18, 20, 18, wood.dk);
        c.fillRect(bx + 2, sy - 17, 18, 16, wood.md);
        c.fillRect(bx + 2, sy - 10, 18, 2, rgb(220, 180, 80));
      }
    }
  }
  // The counter in front of the keeper's corner.
  c.fillRect(40, 380, 320, 100, wood.dk);
  c.fillRect(40, 376, 320, 12, wood.lt);
  c.fillRect(40, 388, 320, 4, wood.dk);
  for (int x = 56; x < 360; x += 64) c.fillRect(x, 396, 48, 76, wood.md);
  // Scales and a ledger on the counter.
  c.fillRect(250, 356, 4, 20, rgb(200, 170, 80));
  c.fillRect(230, 354, 44, 3, rgb(220, 190, 90));
  c.ellipse(232, 362, 9, 3, rgb(220, 190, 90));
  c.ellipse(272, 362, 9, 3, rgb(220, 190, 90));
  c.fillRect(80, 364, 56, 12, rgb(230, 220, 190));
  c.fillRect(107, 364, 2, 12, rgb(150, 130, 110));
  // Hanging lamps with a warm glow on the wall.
  for (int lx : {120, 460}) {
    c.line(lx, 0, lx, 40, rgb(60, 50, 40));
    for (int r = 60; r > 0; r -= 4)
      for (int y = 50 - r; y <= 50 + r; ++y)
        for (int x = lx - r; x <= lx + r; ++x)
          if ((x - lx) * (x - lx) + (y - 50) * (y - 50) <= r * r && ((x + y) & 1) == 0 && r > 40)
            c.blend(x, y, rgb(255, 200, 120), 10);
    c.fillRect(lx - 8, 40, 16, 4, rgb(80, 60, 40));
    c.disc(lx, 52, 9, rgb(255, 220, 130));
    c.disc(lx, 52, 5, rgb(255, 250, 220));
  }
  // A sign with a coin over the shelves.
  c.fillRect(400, 20, 120, 40, wood.md);
  c.rect(400, 20, 120, 40, wood.dk);
  drawCoin(c, 444, 24, 32, 0);
  // No rug: the floor lies under the description box, where any shape shows as a dark patch.
  for (auto& p : c.px)
    if (p == kKey) p = 0x00FE00;
  return c;
}

// The keeper: a lantern spirit in a hooded robe whose hem fades into a wisp, drawn as light on
// black (the shop adds it to the room).
Canvas shopKeeper() {
  const int w = 240, h = 320;
  Canvas c(w, h, 0);
  const double cx = w / 2.0;
  // Robe: a soft column of blue light, brightest at its rim, narrowing into a wisp below.
  for (int y = 96; y < 300; ++y) {
    const double t = (y - 96) / 204.0;
    const double half = t < 0.35 ? 34 + 40 * t : 48 * (1.0 - t) / 0.65 + 4;
    const double sway = std::sin(t * 5.0) * 10 * t;
    const int fade = t < 0.6 ? 100 : int(100 * (1.0 - t) / 0.4);
    for (int x = 0; x < w; ++x) {
      const double d = std::fabs(x + 0.5 - cx - sway) / half;
      if (d > 1.0) continue;
      const int edge = d > 0.8 ? 150 : 50 + int(50 * d);
      c.add(x, y, scale(rgb(60, 100, 190), edge * fade / 100));
    }
  }
  // Hood, and the face in its shadow: two bright eyes and a smile.
  glowDisc(c, cx, 78, 46, rgb(80, 120, 210), 170);
  for (int y = 50; y < 110; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - cx) / 27, dy = (y + 0.5 - 86) / 25;
      if (dx * dx + dy * dy <= 1.0) c.set(x, y, rgb(10, 14, 30));
    }
  glowDisc(c, cx - 10, 84, 5, rgb(255, 240, 170), 256);
  glowDisc(c, cx + 10, 84, 5, rgb(255, 240, 170), 256);
  for (int i = -6; i <= 6; ++i) c.add(int(cx) + i, 96 + (i * i) / 12, rgb(200, 190, 150));
  // Sleeves; the left hand holds out a lantern, the right an open palm with a coin of light.
  glowLine(c, cx - 30, 130, cx - 72, 168, 7, rgb(70, 100, 190), 170);
  glowLine(c, cx + 30, 130, cx + 68, 160, 7, rgb(70, 100, 190), 170);
  c.line(int(cx) - 76, 168, int(cx) - 76, 184, rgb(160, 140, 90));
  glowDisc(c, cx - 76, 198, 30, rgb(255, 180, 80), 200);
  glowDisc(c, cx - 76, 198, 9, rgb(255, 250, 220), 256);
  c.rect(int(cx) - 86, 186, 21, 24, rgb(150, 120, 70));
  glowDisc(c, cx + 72, 150, 9, rgb(255, 220, 120), 220);
  // Motes of light around it.
  for (int i = 0; i < 24; ++i) {
    const double a = i * 0.7, r = 80 + (i % 5) * 9;
    glowDisc(c, cx + std::cos(a) * r * 0.9, 150 + std::sin(a) * r * 0.7, 2.5, rgb(160, 200, 255), 200);
  }
  // Never the key colour: an additive picture is drawn without holes.
  for (auto& p : c.px)
    if (p == kKey) p = 0x00FE00;
  return c;
}

}  // namespace

int generateShopArt(const PackPaths& p) {
  int rc = 0;
  rc |= save(p, shopRoom(), "bg_shop01.png");
  rc |= save(p, shopKeeper(), "chara_shop01.png");
  rc |= save(p, shopWindow(false), "st_shop_window01.png");
  rc |= save(p, shopWindow(true), "st_shop_window02.png");
  return rc;
}

}  // namespace art
