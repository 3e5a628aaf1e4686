// The studio logo, the darkness mask, the needle trap, and the entry point of the pictures.
#include <algorithm>
#include <cmath>
#include "content/art_common.h"

namespace art {
namespace {

// Draws the studio logo on a 640x480 night gradient: a glowing ring with a four-point star of
// light and twelve motes, then the name and the subtitle below it.
Canvas logo() {
  Canvas c(640, 480, 0);
  // Deep night gradient with faint stars.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      c.set(x, y, mix(rgb(12, 10, 30), rgb(4, 4, 12), y * 256 / 480));
      // Two separate noise tests must both pass, so only a sparse scatter of pixels becomes stars.
      if (hashNoise(x, y, 5) > 253 && hashNoise(x + 1, y, 6) > 128) c.set(x, y, rgb(120, 120, 170));
    }
  const double cx = 320, cy = 196;
  glowDisc(c, cx, cy, 170, rgb(60, 50, 140), 200);
  glowRing(c, cx, cy, 92, 10, rgb(120, 170, 255), 256);
  glowRing(c, cx, cy, 92, 3, rgb(230, 240, 255), 256);
  glowRing(c, cx, cy, 104, 2, rgb(150, 120, 255), 160);
  // A four-point star of light in the ring.
  for (int k = 0; k < 4; ++k) {
    // k = 0..3 gives up, right, down, left, starting from -pi/2; odd k are the horizontal arms at
    // 58 px, even k the vertical ones at 76 px.
    double a = k * M_PI / 2 - M_PI / 2, L = k % 2 ? 58 : 76;
    glowLine(c, cx, cy, cx + std::cos(a) * L, cy + std::sin(a) * L, 7, rgb(255, 230, 160), 256);
    glowLine(c, cx, cy, cx + std::cos(a) * L, cy + std::sin(a) * L, 2.5, 0xFFFFFF, 256);
  }
  glowDisc(c, cx, cy, 34, rgb(255, 240, 200), 256);
  glowDisc(c, cx, cy, 14, 0xFFFFFF, 256);
  for (int i = 0; i < 12; ++i) {  // motes around the ring
    double a = i * M_PI / 6 + 0.26, r = 92;
    glowDisc(c, cx + std::cos(a) * r, cy + std::sin(a) * r, 6, rgb(200, 220, 255), 200);
  }
  Canvas t = fancyText("LUMI WORKS", 5, 6, 5, rgb(255, 250, 220), rgb(170, 150, 255), rgb(20, 14, 50), 3, true);
  // Marking the text's empty pixels with 0x010101 lets the copy loop below skip them, so only
  // lettering lands over the glow.
  for (auto& px : t.px) if (px == kKey) px = 0x010101;  // keep the letters' edge over the glow only
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x)
      if (t.px[size_t(y) * t.w + x] != 0x010101) c.set((640 - t.w) / 2 + x, 340 + y, t.px[size_t(y) * t.w + x]);
  Canvas sub = fancyText("PRESENTS", 2, 2, 3, rgb(180, 180, 230), rgb(120, 120, 190), rgb(10, 8, 30), 1, true);
  for (int y = 0; y < sub.h; ++y)
    for (int x = 0; x < sub.w; ++x)
      if (sub.get(x, y) != kKey) c.set((640 - sub.w) / 2 + x, 408 + y, sub.get(x, y));
  // Any pixel that came out as the key colour is swapped for 0x00FE00, so nothing in the saved
  // logo reads as transparent.
  for (auto& px : c.px) if (px == kKey) px = 0x00FE00;
  return c;
}

// Black (lit) in the middle fading to white (dark) at the rim; subtracted over the field.
Canvas candleMask() {
  Canvas c(480, 480, 0);
  // Radii in pixels from the centre at (240, 240): black within 64, white beyond 232.
  const double r0 = 64, r1 = 232;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 480; ++x) {
      double dx = x + 0.5 - 240, dy = y + 0.5 - 240, r = std::sqrt(dx * dx + dy * dy);
      double t = std::clamp((r - r0) / (r1 - r0), 0.0, 1.0);
      // Smoothstep gives the fade zero slope at both radii; for example r = 148 gives t = 0.5,
      // which stays 0.5, so v is about 127.
      t = t * t * (3 - 2 * t);
      // The noise term adds -2..+2, so the clamp that follows is needed at the pure black centre
      // and the white rim.
      int v = int(t * 255 + (hashNoise(x, y, 77) % 5) - 2);  // a little dither against banding
      v = std::clamp(v, 0, 255);
      c.set(x, y, rgb(v, v, v));
    }
  return c;
}

// The needle trap: an iron block with steel spikes on every side.
Canvas needleTrap() {
  Canvas m(32, 32, kKey);
  const Pal steel{rgb(236, 240, 255), rgb(170, 176, 200), rgb(96, 100, 130)};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) {
      // o is 9, 16 or 23, spacing three spikes along each side.
      double o = 9 + i * 7;
      double xs[3], ys[3];
      switch (k) {
        // Cases are top, bottom, left and right; tips sit at 0.5 or 31.5 so they stay inside the
        // 32-px cell.
        case 0: xs[0] = o - 3; ys[0] = 8; xs[1] = o + 3; ys[1] = 8; xs[2] = o; ys[2] = 0.5; break;
        case 1: xs[0] = o - 3; ys[0] = 24; xs[1] = o + 3; ys[1] = 24; xs[2] = o; ys[2] = 31.5; break;
        case 2: xs[0] = 8; ys[0] = o - 3; xs[1] = 8; ys[1] = o + 3; xs[2] = 0.5; ys[2] = o; break;
        default: xs[0] = 24; ys[0] = o - 3; xs[1] = 24; ys[1] = o + 3; xs[2] = 31.5; ys[2] = o; break;
      }
      shadedPoly(m, xs, ys, 3, steel);
    }
  // The block is drawn after the spikes and covers their bases.
  for (int y = 7; y < 25; ++y)
    for (int x = 7; x < 25; ++x) {
      // The top and left edges are light and the bottom and right dark, for a raised bevel.
      uint32_t col = (x == 7 || y == 7) ? rgb(130, 120, 150) : (x == 24 || y == 24) ? rgb(40, 34, 56) : rgb(76, 68, 96);
      m.set(x, y, col);
    }
  for (int yy : {10, 21}) for (int xx : {10, 21}) { m.set(xx, yy, steel.lt); m.set(xx + 1, yy + 1, steel.dk); }
  shadedEllipse(m, 16, 16, 3.5, 3.5, Pal{rgb(255, 170, 170), rgb(220, 50, 60), rgb(120, 20, 30)});
  m.outline(kInk);
  return m;
}

}  // namespace

// Results are ORed, so any failed save makes rc nonzero but every picture is still attempted.
int generateMiscArt(const PackPaths& p) {
  int rc = 0;
  rc |= save(p, logo(), "circle_logo.png");
  rc |= save(p, candleMask(), "mask_candle.png");
  rc |= save(p, needleTrap(), "enemy_ニードルトラップ.png");
  return rc;
}

}  // namespace art

// Runs each art generator in turn; a failure in one does not stop the rest, it only sets bits in
// rc.
int generateArt(const PackPaths& p) {
  int rc = 0;
  rc |= art::generateMiscArt(p);
  rc |= art::generatePlayerArt(p);
  rc |= art::generateEffectArt(p);
  rc |= art::generateHudArt(p);
  rc |= art::generateUiArt(p);
  rc |= art::generateFrontArt(p);
  rc |= art::generateWindowArt(p);
  rc |= art::generateShopArt(p);
  return rc;
}
