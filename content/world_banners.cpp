// Area-name banners: the display name in the game font on the colour key, with a small ornament
// line under it. The field draws them at (624 - width, 442), so they are only as wide as the text.
#include <cstdio>
#include <string>
#include "content/world_style.h"
#include "platform/platform.h"

namespace {

// The edge is near-black, not black: untouched back-buffer pixels (exact black) become the key.
constexpr uint32_t kEdge = 0x080810;
constexpr uint32_t kInk = 0xF4ECD8;

Canvas drawBanner(const AreaStyle& s) {
  std::string name = plat::utf8ToCp932(s.info().nameUtf8);
  plat::setFontType(1);
  plat::setClipArea(0, 0, plat::kScreenW, plat::kScreenH);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  const int x0 = 8, y0 = 8;
  plat::drawText(x0, y0, name.c_str(), kInk, kEdge);
  const int textW = plat::textWidth(name.c_str()) + 2;  // the edge adds a pixel each side
  const uint32_t* back = plat::backBuffer();
  int bottom = y0;
  for (int y = y0; y < y0 + 40; ++y)
    for (int x = x0; x < x0 + textW; ++x)
      if (back[y * plat::kScreenW + x] & 0xFFFFFF) bottom = y;
  const int lineY = bottom - y0 + 3;
  Canvas c(textW + 8, lineY + 4);
  for (int y = 0; y <= bottom - y0; ++y)
    for (int x = 0; x < textW; ++x) {
      uint32_t p = back[(y0 + y) * plat::kScreenW + x0 + x] & 0xFFFFFF;
      if (p) c.set(x + 4, y, safeColour(p));
    }
  // Ornament: a thin line in the area's accent colour with a diamond at each end.
  const uint32_t line = safeColour(s.accent[1]), dark = safeColour(kEdge);
  for (int x = 3; x < c.w - 3; ++x) {
    c.set(x, lineY, line);
    c.set(x, lineY + 1, dark);
  }
  for (int e : {1, c.w - 2}) {
    c.set(e, lineY - 1, line);
    c.set(e - 1, lineY, line);
    c.set(e + 1, lineY, line);
    c.set(e, lineY, safeColour(s.accent[2]));
    c.set(e, lineY + 1, line);
    c.set(e, lineY + 2, dark);
  }
  plat::clearScreen();
  return c;
}

}  // namespace

int writeBanners(const std::string& out) {
  int n = 0;
  const AreaStyle* styles = areaStyles(&n);
  int rc = 0;
  for (int i = 0; i < n; ++i) {
    std::string path = out + "/data/MapName_" + styles[i].info().stem + ".png";
    if (drawBanner(styles[i]).save(path) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", path.c_str());
      rc = 1;
    }
  }
  return rc;
}
