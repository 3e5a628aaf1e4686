// Front-end pictures: the message windows, the title (two scrolling layers, logo, menu window),
// the home and its menu window; the story pictures are drawn in art_story.cpp.
#include <algorithm>
#include <cmath>
#include "content/art_common.h"
#include "content/art_story.h"
#include "platform/platform.h"

namespace art {
namespace {

const uint32_t kNavy = rgb(18, 24, 64), kNavyDeep = rgb(8, 10, 34);
const Pal kTrim{rgb(255, 240, 180), rgb(214, 170, 78), rgb(120, 80, 30)};

// Message window sheet: cell 0 the frame, cell 1 the body (1 column, 2 rows).
Canvas messageWindow(const PictureGrid& g) {
  Sheet s = sheetFor(g);
  Canvas f(g.w, g.h, kKey), b(g.w, g.h, kKey);
  drawWindowFrame(f, 0, 0, g.w, g.h);
  drawWindowBody(b, 1, 1, g.w - 2, g.h - 2);
  s.put(0, f);
  s.put(1, b);
  return s.c;
}

// Far title layer: a night sky over distant blue mountains; wraps seamlessly left to right.
Canvas titleFar() {
  Canvas c(640, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t col = mix(rgb(10, 12, 44), rgb(70, 50, 120), std::min(256, y * 256 / 360));
      // Star field; the noise wraps because its coordinates do.
      if (y < 300 && hashNoise(x, y, 11) > 252) col = hashNoise(x, y, 12) > 200 ? rgb(255, 250, 220) : rgb(150, 160, 220);
      c.set(x, y, col);
    }
  // Two ridges of mountains whose heights are sums of whole periods over 640 px.
  for (int layer = 0; layer < 2; ++layer) {
    const uint32_t top = layer ? rgb(44, 46, 100) : rgb(64, 62, 130), low = layer ? rgb(22, 22, 56) : rgb(36, 34, 84);
    for (int x = 0; x < 640; ++x) {
      const double t = x * 2 * M_PI / 640;
      const double h = (layer ? 300 : 262) - 34 * std::sin(2 * t + layer) - 18 * std::sin(5 * t + 1.3 * layer) -
                       8 * std::sin(11 * t + 0.7);
      for (int y = int(h); y < 480; ++y) c.set(x, y, mix(top, low, std::min(256, (y - int(h)) * 5)));
      if (!layer) c.set(x, int(h), rgb(130, 130, 200));  // moonlit ridge line
    }
  }
  // The moon.
  for (int y = -30; y <= 30; ++y)
    for (int x = -30; x <= 30; ++x) {
      const int d = x * x + y * y;
      if (d <= 26 * 26) c.set(500 + x, 90 + y, mix(rgb(255, 250, 220), rgb(220, 210, 170), (x + y + 52) * 2));
      else if (d <= 30 * 30) c.set(500 + x, 90 + y, mix(c.get(500 + x, 90 + y), rgb(200, 190, 240), 90));
    }
  for (auto& p : c.px) if (p == kKey) p = 0x00FE00;
  return c;
}

// Near title layer: a dark forest edge and meadow across the bottom, keyed above; wraps.
Canvas titleNear() {
  Canvas c(640, 480, kKey);
  const Pal leaf{rgb(40, 90, 90), rgb(24, 58, 66), rgb(12, 30, 40)};
  for (int x = 0; x < 640; ++x) {
    const double t = x * 2 * M_PI / 640;
    const int ground = 400 + int(10 * std::sin(3 * t) + 5 * std::sin(7 * t + 1));
    for (int y = ground; y < 480; ++y)
      c.set(x, y, mix(rgb(30, 70, 60), rgb(10, 24, 26), std::min(256, (y - ground) * 4)));
    if (hashNoise(x, 0, 21) > 150) c.set(x, ground - 1, rgb(60, 120, 90));  // grass tips
    if (hashNoise(x, 1, 22) > 248) c.set(x, ground + 3, rgb(255, 240, 160));  // a flower
  }
  // Pine trees at fixed places; each lies fully inside the picture or is drawn twice across the seam.
  const int trees[][3] = {{40, 300, 26}, {120, 340, 18}, {210, 320, 22}, {330, 350, 16},
                          {420, 290, 30}, {520, 335, 20}, {600, 310, 24}};
  for (const auto& tr : trees)
    for (int shift : {-640, 0, 640}) {
      const int cx = tr[0] + shift, top = tr[1], half = tr[2];
      for (int y = top; y < 420; ++y) {
        const int tier = (y - top) % 24, w = std::min(half, 4 + (y - top) / 3) * (8 + tier) / 32;
        for (int x = cx - w; x <= cx + w; ++x)
          c.set(x, y, x < cx - w / 3 ? leaf.lt : x < cx + w / 2 ? leaf.md : leaf.dk);
      }
      c.fillRect(cx - 2, 410, 5, 12, rgb(40, 26, 20));
    }
  c.outline(kInk);
  return c;
}

// The logo: ルミナリア in heavy outlined lettering with a gold-to-rose gradient, a star over it.
Canvas titleLogo() {
  Canvas c(552, 272, kKey);
  const std::string name = plat::utf8ToCp932("ルミナリア");
  plat::setFontType(0);
  plat::setTextSize(48);
  plat::setClipArea(0, 0, plat::kScreenW, plat::kScreenH);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawText(8, 8, name.c_str(), 0xFFFFFF);
  const int tw = plat::textWidth(name.c_str()) + 16;
  // Glyphs grown 2x horizontally by 2.5x vertically would blur; take them 2x by 2x instead.
  const uint32_t* back = plat::backBuffer();
  Canvas mask(tw * 2, 96 * 2, kKey);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < tw && x < plat::kScreenW; ++x)
      if ((back[y * plat::kScreenW + x] & 0xFF) > 110) mask.fillRect(x * 2, y * 2, 2, 2, 0xFFFFFF);
  plat::setTextSize(18);
  plat::setFontType(1);
  plat::clearScreen();
  int x0 = mask.w, x1 = 0, y0 = mask.h, y1 = 0;
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x)
      if (mask.get(x, y) != kKey) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  const int gw = x1 - x0 + 1, gh = y1 - y0 + 1;
  const int ox = (552 - gw) / 2, oy = 60;
  // Drop shadow, thick dark outline, then the gradient face with a light top line on each stroke.
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x)
      if (mask.get(x0 + x, y0 + y) != kKey)
        for (int dy = -5; dy <= 9; ++dy)
          for (int dx = -5; dx <= 9; ++dx)
            if (dx * dx + dy * dy <= 34 || (dx > 0 && dy > 0 && dx + dy <= 14 && dx <= 9 && dy <= 9))
              if (c.get(ox + x + dx, oy + y + dy) == kKey)
                c.set(ox + x + dx, oy + y + dy, (dx > 4 || dy > 4) ? rgb(10, 6, 30) : rgb(40, 24, 80));
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x)
      if (mask.get(x0 + x, y0 + y) != kKey)
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) c.set(ox + x + dx, oy + y + dy, rgb(255, 250, 235));
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      if (mask.get(x0 + x, y0 + y) == kKey) continue;
      uint32_t col = mix(rgb(255, 236, 140), rgb(236, 110, 150), y * 256 / gh);
      if (mask.get(x0 + x, y0 + y - 3) == kKey) col = mix(col, 0xFFFFFF, 150);
      if (mask.get(x0 + x, y0 + y + 3) == kKey) col = mix(col, rgb(120, 40, 90), 110);
      c.set(ox + x, oy + y, col);
    }
  // A four-point star resting on the last letter, and a small one to the left.
  shadedStar(c, ox + gw - 6, oy - 14, 22, 6, 4, 0, Pal{0xFFFFFF, rgb(255, 240, 170), rgb(230, 180, 80)});
  shadedStar(c, ox + 18, oy + gh + 18, 11, 3, 4, 0, Pal{0xFFFFFF, rgb(200, 220, 255), rgb(120, 150, 230)});
  // The subtitle band.
  Canvas sub = fancyText("TRIAL EDITION", 2, 2, 2, rgb(230, 230, 255), rgb(160, 170, 230), rgb(16, 12, 40), 1, true);
  c.blit(sub, (552 - sub.w) / 2, std::min(272 - sub.h - 4, oy + gh + 26));
  return c;
}

Canvas windowFrame(int w, int h) {
  Canvas c(w, h, kKey);
  drawWindowFrame(c, 0, 0, w, h);
  return c;
}

Canvas windowBody(int w, int h) {
  Canvas c(w, h, kKey);
  drawWindowBody(c, 1, 1, w - 2, h - 2);
  return c;
}

// The home menu window: a heading band, the menu panel and the description band; the room
// shows between them.
struct Panel {
  int x, y, w, h;
};
const Panel kHomePanels[] = {{0, 0, 608, 40}, {92, 98, 320, 168}, {0, 320, 608, 96}};

Canvas homeWindow(bool bodyCell) {
  Canvas c(608, 416, kKey);
  for (const Panel& p : kHomePanels) {
    if (bodyCell) drawWindowBody(c, p.x + 1, p.y + 1, p.w - 2, p.h - 2);
    else drawWindowFrame(c, p.x, p.y, p.w, p.h);
  }
  return c;
}

// The home: a timber room with a window on the night, a bed, a hearth and a shelf.
Canvas homeRoom() {
  Canvas c(640, 480, 0);
  const Pal wood{rgb(176, 120, 72), rgb(130, 84, 48), rgb(84, 52, 30)};
  const Pal wall{rgb(222, 200, 160), rgb(196, 172, 132), rgb(150, 126, 96)};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t col;
      if (y < 340) {  // plaster between timber posts
        col = (x % 160) < 12 ? ((x % 160) < 3 ? wood.lt : wood.md) : wall.md;
        if ((x % 160) >= 12 && hashNoise(x, y, 31) > 230) col = wall.dk;
        if (y < 24) col = y < 20 ? wood.md : wood.dk;  // ceiling beam
      } else {  // floor boards
        const int row = (y - 340) / 20;
        col = ((x + row * 57) % 96) == 0 ? wood.dk : (y - 340) % 20 == 0 ? wood.dk : wood.lt;
        if (hashNoise(x / 4, y, 32) > 220) col = wood.md;
      }
      c.set(x, y, col);
    }
  c.fillRect(0, 336, 640, 4, wood.dk);  // skirting
  // Window on the night with the moon.
  c.fillRect(232, 70, 176, 132, wood.dk);
  c.fillRect(240, 78, 160, 116, rgb(24, 30, 80));
  for (int i = 0; i < 40; ++i) c.set(240 + int(hashNoise(i, 1, 33)) * 160 / 256, 78 + int(hashNoise(i, 2, 33)) * 116 / 256, rgb(230, 230, 255));
  c.disc(360, 112, 14, rgb(255, 246, 200));
  c.fillRect(318, 78, 4, 116, wood.dk);
  c.fillRect(240, 134, 160, 4, wood.dk);
  // Bed on the left.
  c.fillRect(40, 270, 170, 80, wood.dk);
  c.fillRect(44, 260, 162, 40, rgb(230, 230, 240));
  c.fillRect(44, 290, 162, 46, rgb(90, 120, 200));
  c.fillRect(44, 290, 162, 4, rgb(140, 170, 240));
  c.fillRect(52, 266, 44, 22, 0xFFFFFF);
  c.fillRect(36, 220, 10, 130, wood.md);
  // Hearth on the right with a fire.
  c.fillRect(470, 200, 140, 140, rgb(120, 110, 110));
  for (int y = 200; y < 340; y += 14)
    for (int x = 470 + ((y / 14) % 2) * 10; x < 610; x += 20) c.rect(x, y, 20, 14, rgb(80, 70, 74));
  c.fillRect(500, 250, 80, 90, rgb(30, 16, 14));
  for (int k = 0; k < 3; ++k) {
    double xs[] = {510.0 + k * 22, 521.0 + k * 22, 532.0 + k * 22}, ys[] = {338, 276.0 + (k % 2) * 14, 338};
    c.fillPoly(xs, ys, 3, k == 1 ? rgb(255, 200, 80) : rgb(240, 110, 40));
  }
  c.fillRect(460, 190, 160, 12, wood.md);
  // A shelf with jars and books.
  c.fillRect(60, 120, 120, 8, wood.dk);
  for (int i = 0; i < 6; ++i) c.fillRect(66 + i * 12, 92 + (i % 3) * 4, 9, 28 - (i % 3) * 4, i % 2 ? rgb(160, 60, 60) : rgb(60, 100, 160));
  c.disc(160, 110, 9, rgb(120, 200, 160));
  // No rug: the floor lies under the description box, where any shape shows as a dark patch.
  for (auto& p : c.px) if (p == kKey) p = 0x00FE00;
  return c;
}

}  // namespace

Canvas titleFarLayer() { return titleFar(); }
Canvas titleNearLayer() { return titleNear(); }
Canvas homeRoomPicture() { return homeRoom(); }

int generateFrontArt(const PackPaths& p) {
  int rc = 0;
  for (const char* f : {"st_msg_window01.png", "st_msg_window02.png", "st_msg_window03.png"})
    rc |= save(p, messageWindow(*findPictureGrid(f)), f);
  rc |= save(p, titleFar(), "bg_title05.png");
  rc |= save(p, titleNear(), "bg_title01.png");
  rc |= save(p, titleLogo(), "bg_title03.png");
  const PictureGrid& tw = pictureGrid("st_title_window01.png");
  rc |= save(p, windowFrame(tw.w, tw.h), "st_title_window01.png");
  rc |= save(p, windowBody(tw.w, tw.h), "st_title_window02.png");
  rc |= save(p, homeRoom(), "bg_home01.png");
  rc |= save(p, homeWindow(false), "st_home_window01.png");
  rc |= save(p, homeWindow(true), "st_home_window02.png");
  rc |= generateStoryArt(p);
  return rc;
}

}  // namespace art
