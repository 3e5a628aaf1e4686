// The shop scene: the shop's picture, the four goods and the exit under a sliding cursor, the
// purchase question and its answer, and the way back to the field.
#pragma once
#include <cstdint>

#include "items/shop.h"

constexpr int32_t kShopExit = 4;  // the cursor's fifth entry, "店を出る"
constexpr int32_t kShopCursorX = 364, kShopCursorTop = 136, kShopRowStep = 44;

// The open shop (rebuilt each time one opens).
struct ShopScreenState {
  int32_t code[kShopGoods] = {};
  int32_t soldOutFlag[kShopGoods] = {};
  int32_t price[kShopGoods] = {};  // -1 = sold out
  bool offered[kShopGoods] = {};
  int32_t index = 0;
  int32_t cursorY = kShopCursorTop, targetY = kShopCursorTop, step = 0, frames = 0, moving = 0;
};
extern ShopScreenState shop;

// fieldAction 5: reads the shop's script; nothing happens without one.
void openShop();
void shopFrame();  // per-frame function of Shop
