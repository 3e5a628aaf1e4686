// Shop scripts over any bytes: whatever the file holds, every good offered is one the catalogue
// sells, at a price the window can show, with a sold-out flag inside the event flags.
#include <cstdint>
#include <cstring>

#include "app/message_window.h"
#include "fuzz_support.h"
#include "items/shop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  fuzz::writeFile(fuzz::scratch() / "text" / "[SHOP] Fuzz_1-1_01-01.txt", data, size);
  ShopScript s;
  if (!readShopScript(dataPath("\\text\\[SHOP] Fuzz_1-1_01-01.txt"), s)) return 0;
  fuzz::check(std::strlen(s.greeting) <= 255 && std::strlen(s.background) <= 255 && std::strlen(s.keeper) <= 255,
              "a line longer than its buffer");
  drawShadowText(32, 61, s.greeting, 0);
  shopPictureName(s.background);
  shopPictureName(s.keeper);
  for (int k = 0; k < kShopGoods; ++k) {
    if (!s.goodValid[k]) continue;
    const ShopGood* g = shopGood(s.code[k]);
    fuzz::check(g != nullptr, "an offered good the catalogue does not sell");
    fuzz::check(s.soldOutFlag[k] == kNeverSoldOut || (s.soldOutFlag[k] >= 0 && s.soldOutFlag[k] < 32),
                "a sold-out flag outside the event flags");
    const int32_t price = shopPrice(s.rate[k], g->basePrice, k % 2 == 1);
    fuzz::check(price >= 0 && priceText(price).size() <= 5, "a price the window cannot show");
  }
  return 0;
}
