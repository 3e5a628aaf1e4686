// The program's icon for desktops (lumi.png beside the pack): the blue gem the window shows.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "content/canvas.h"
#include "content/content.h"

int generateIcon(const PackPaths& p) {
  constexpr int n = 64;
  // A night-blue tile behind the gem: icons are shown on any desktop colour.
  Canvas c(n, n, 0x10142C);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int d = std::abs(x * 2 - (n - 1)) + std::abs(y * 2 - (n - 1));  // diamond distance, doubled
      if (d < n - 8) {
        const int glow = std::max(0, 48 - d) * 2;
        c.set(x, y, (std::min(255, 0x30 + glow) << 16) | (std::min(255, 0x60 + glow) << 8) | 0xE0);
      } else if (d < n) {
        c.set(x, y, 0xE8F0FF);
      }
    }
  // The desktop file names the icon "lumi"; it sits beside the pack's folders.
  return c.save((std::filesystem::path(p.out) / "lumi.png").string()) == 0 ? 0 : 1;
}
