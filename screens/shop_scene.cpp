/*
 * Runs a shop visit. openShop reads the script for the player's position, prices the offered goods
 * and paints the shop picture and greeting. It keeps that page in title.menuBackdrop and asks for
 * the Shop scene. shopFrame then redraws that page each frame with prices or sold-out marks,
 * slides the cursor, buys on decide and returns to the field on cancel or the exit entry. The
 * file-wide shop state is rebuilt by openShop and shared by the frame, moveCursor and purchase; a
 * price of -1 marks a good as sold out.
 */
#include "screens/shop_scene.h"

#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/hud.h"
#include "screens/status_window.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "world/area_events.h"

ShopScreenState shop;

namespace {

// Row k's text stands at y = 134 + 44k and its icon 6 px higher; for example, row 2 puts the text
// at y 222 and the icon at y 216.
constexpr int32_t kRowTop = 134, kIconX = 420, kPriceX = 464, kSoldOutX = 490;
// 312 is where a cursor sliding from row 3 lands (136 + 3 × 44 + 44), so stepping down onto the
// exit and wrapping up onto it end at the same place.
constexpr int32_t kExitTextY = 310, kExitCursorY = 312;

std::string cp932(const std::string& utf8) { return plat::utf8ToCp932(utf8); }

// Draws the HUD over the page and advances it one step.
void drawHudStep() {
  drawHud();
  tickHud();
}

// The background and keeper are drawn only when shopPictureName accepts the script's names. The
// keeper is loaded on each call, drawn additively, centred on x 200 and standing on the bottom
// edge, then freed. The window is drawn twice: a translucent layer at alpha 216, then an opaque
// layer on top.
void drawShopPicture(const ShopScript& s) {
  if (shopPictureName(s.background))
    plat::drawImageFile(0, 0, dataPath((std::string("\\data\\") + s.background).c_str()).c_str(), 1);
  if (shopPictureName(s.keeper)) {
    const plat::ImageHandle keeper = plat::loadImage(dataPath((std::string("\\data\\") + s.keeper).c_str()).c_str());
    int w = 0, h = 0;
    // The keeper is drawn only when both its load and its size query succeed; a failed load skips
    // both the drawing and the delete.
    if (keeper != -1 && plat::imageSize(keeper, &w, &h) == 0) {
      plat::setBlendMode(plat::kBlendAdd, 255);
      plat::drawImage(200 - w / 2, plat::kScreenH - h, keeper, 1);
      plat::setBlendMode(plat::kBlendNone, 0);
    }
    if (keeper != -1) plat::deleteImage(keeper);
  }
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImageFile(16, 48, dataPath("\\data\\st_shop_window02.png").c_str(), 1);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageFile(16, 48, dataPath("\\data\\st_shop_window01.png").c_str(), 1);
}

// Resetting frames to 0 makes moveCursor play the select sound on the slide's first frame.
void startSlide(int32_t target, int32_t step, int32_t index) {
  shop.targetY = target;
  shop.step = step;
  shop.index = index;
  shop.moving = 1;
  shop.frames = 0;
}

// Down wins when both directions are held, because its check comes second. A slide adds its step
// for eight frames and snaps to the target on the ninth. For example, moving from row 1 (y 180)
// down gives 180 + 8 × 5 = 220, then a snap to 224. The wraps use ±22: 8 × 22 = 176, which is
// exactly the distance between y 136 and y 312. The cursor passes over rows that offer nothing.
void moveCursor() {
  if (!shop.moving) {
    int dir = 0;
    if (input.padBits & kPadUp) dir = -1;
    if (input.padBits & kPadDown) dir = 1;
    if (dir > 0) {
      if (shop.index == kShopExit) startSlide(kShopCursorTop, -22, 0);
      else startSlide(shop.cursorY + kShopRowStep, 5, shop.index + 1);
    } else if (dir < 0) {
      if (shop.index == 0) startSlide(kExitCursorY, 22, kShopExit);
      else startSlide(shop.cursorY - kShopRowStep, -5, shop.index - 1);
    }
  }
  if (!shop.moving) return;
  if (shop.frames == 0) playSe(res.se_select);
  if (++shop.frames <= 8) {
    shop.cursorY += shop.step;
  } else {
    shop.cursorY = shop.targetY;
    shop.moving = 0;
  }
}

// Returns without buying when the question quit the game, went to the title or was answered no.
// purchaseVerdict decides the outcome. Only kPurchaseDone completes the sale, and only then does a
// good with a sold-out flag drop to price -1. A notice is shown for every verdict, with the
// purchase sound only on success.
void purchase(int k) {
  const ShopGood* good = shopGood(shop.code[k]);
  const std::string name = cp932(good->name);
  const int yes = yesNoQuestion((name + cp932("を購入しますか？")).c_str(), kAskFromMenu);
  if (core.quitRequested || core.scene == TitleMenu || !yes) return;
  const PurchaseVerdict v = purchaseVerdict(progress, shop.code[k], shop.price[k]);
  if (v == kPurchaseDone) {
    completePurchase(shop.code[k], shop.price[k], shop.soldOutFlag[k]);
    if (shop.soldOutFlag[k] != kNeverSoldOut) shop.price[k] = -1;
  }
  showNotice(cp932(purchaseMessage(v, good->name)).c_str(), v == kPurchaseDone ? res.se_shoping : -1);
}

void leaveShop() {
  fadeToHud(false);
  renewMenuBackdrop();
  requestScene(Field, kFadeNormal, 1);
  playMusic(1, nullptr);
  setInputLatches(1);
}

}  // namespace

// fieldAction and the enemy bar are cleared even when no script is found and the shop never opens.
void openShop() {
  player.fieldAction = kActionNone;
  hud.enemyBarTimer = 0;
  ShopScript script;
  const TextBuffer path =
      iconScriptPath("[SHOP] ", progress.currentMapName.c_str(), progress.playerX, progress.playerY);
  if (!readShopScript(path, script)) return;

  playSe(res.se_shopopen);
  fadeToHud(false);

  drawShopPicture(script);
  // A fresh state puts the cursor back on row 0 and marks every good as not offered until the
  // script says otherwise.
  shop = ShopScreenState{};
  const bool goldCard = progress.itemFlags[kItemGoldCard] == 1;
  for (int k = 0; k < kShopGoods; ++k) {
    shop.offered[k] = script.goodValid[k];
    if (!shop.offered[k]) continue;
    shop.code[k] = script.code[k];
    shop.soldOutFlag[k] = script.soldOutFlag[k];
    // The price depends on the script's rate, the good's base price and whether the gold card's
    // flag is exactly 1.
    shop.price[k] = shopPrice(script.rate[k], shopGood(script.code[k])->basePrice, goldCard);
  }
  // The greeting is drawn onto the shop picture before the capture, so it stays part of the kept
  // page.
  drawShadowText(32, 61, script.greeting, 0);
  renewMenuBackdrop();
  captureWholeScreen(title.menuBackdrop);
  plat::clearScreen();
  drawHudStep();

  statusWindows.statusWindowShown = 1;
  requestScene(Shop, kFadeNormal, 1);
  playMusic(0, "BGM_Shop.mp3");
}

void shopFrame() {
  hud.hudInMenu = 1;
  plat::drawImage(0, 0, title.menuBackdrop, 0);
  for (int k = 0; k < kShopGoods; ++k) {
    if (!shop.offered[k]) continue;
    const int y = kRowTop + kShopRowStep * k;
    plat::drawImage(kIconX, y - 6, res.st_itemicon[shop.code[k]], 1);
    // Sold-out is checked every frame against the event flag, so a good sold out by a purchase
    // shows 売り切れ on the next frame.
    if (shop.soldOutFlag[k] != kNeverSoldOut && progress.eventFlags[shop.soldOutFlag[k]] != 0) {
      drawShadowText(kSoldOutX, y, cp932("売り切れ").c_str(), 2);
      shop.price[k] = -1;
    } else {
      drawShadowText(kPriceX, y, (priceText(shop.price[k]) + cp932("コイン")).c_str(), 0);
    }
  }
  drawShadowText(kIconX, kExitTextY, cp932("店を出る").c_str(), 0);
  drawHudStep();

  moveCursor();
  plat::drawImage(kShopCursorX, shop.cursorY, res.st_cursor1, 1);
  // Name and description appear only when the cursor is on an offered good; empty rows and the
  // exit show nothing.
  if (shop.index != kShopExit && shop.offered[shop.index]) {
    const ShopGood* good = shopGood(shop.code[shop.index]);
    drawShadowText(32, 381, cp932(good->name).c_str(), 9);
    drawShadowText(32, 405, cp932(good->line1).c_str(), 0);
    drawShadowText(32, 429, cp932(good->line2).c_str(), 0);
  }

  // Cancel leaves even during a slide, but decide acts only once the cursor has stopped.
  bool leave = input.act.actCancel != 0;
  if (!shop.moving && input.act.actDecide) {
    if (!input.act.actCancel) playSe(res.se_ok);
    if (shop.index == kShopExit) leave = true;
    else if (shop.offered[shop.index]) purchase(shop.index);
    // The purchase question may have ended the game or gone to the title; returning here keeps
    // leaveShop from running over that scene.
    if (core.quitRequested || core.scene == TitleMenu) return;
  }
  if (leave) leaveShop();
}
