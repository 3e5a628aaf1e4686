// The shop (prices, their texts, scripts, refusals in order, what a purchase gives, the scene) and
// the item menu (moves between the blocks, descriptions, the consumables).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/message_window.h"
#include "items/shop.h"
#include "screens/item_menu.h"
#include "screens/new_game.h"
#include "screens/shop_scene.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
namespace fs = std::filesystem;

// From now on the pad alternates nothing and `bits`, so every wait for a press ends.
void pressRepeatedly(uint32_t bits, int frames = 400) {
  // Copies the current run options and switches the pad to a scripted one, so the rest of the run
  // settings stay as the fixture left them.
  plat::RunOptions o = plat::runOptions();
  o.scripted = true;
  // The scripted pad is filled with zeros for every frame already presented, so the alternation
  // below begins at the current frame count rather than at frame zero.
  o.scriptedPad.assign(size_t(plat::presentedFrames()), 0);
  // Odd steps carry `bits` and even steps carry nothing; for example, with 10 frames already
  // presented, entries 10, 12, … are 0 and 11, 13, … are `bits`. Each press is therefore preceded
  // by a release, and the default of 400 frames gives 200 presses.
  for (int i = 0; i < frames; ++i) o.scriptedPad.push_back(i % 2 ? bits : 0);
  plat::setRunOptions(o);
}
// Used only by the Consumables test, to dismiss the notices that using an item shows.
constexpr uint32_t kDecideButton = 0x10;

// A headless app with a new game started, placed on the Home_1-1 map in the Field scene.
class ShopAndMenu : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    startNewGame();
    // Assigned after startNewGame, so the map name and the scene are these whatever startNewGame
    // set.
    progress.currentMapName.assign("Home_1-1");
    core.scene = Field;
  }
};

TEST(ShopPrices, RateGoldCardAndPadding) {
  // The rate is a percentage and the gold card takes a fifth off, with each step truncated: 64 at
  // 150 is 96; 96 with the card is 76.8, so 76; 1200 with the card is 960; 33 percent of 10 is
  // 3.3, so 3.
  EXPECT_EQ(shopPrice(150, 64, false), 96);
  EXPECT_EQ(shopPrice(150, 64, true), 76);
  EXPECT_EQ(shopPrice(100, 1200, true), 960);
  EXPECT_EQ(shopPrice(33, 10, false), 3);
  const struct {
    int32_t price;
    const char* text;
  } texts[] = {{5, "   5"}, {64, "  64"}, {300, " 300"}, {1200, "1200"}, {12000, "12000"}};
  for (const auto& t : texts) EXPECT_EQ(priceText(t.price), t.text);
}

TEST(ShopScripts, GoodsThatCannotBeOfferedAreLeftOut) {
  const struct {
    const char *code, *rate, *flag;
    bool ok;
  } cases[] = {
      {"8", "100", "-1", true},   {"43", "0", "31", true},  {"7", "100", "-1", false},  // coins are not sold
      {"44", "100", "-1", false}, {"8", "-5", "-1", false}, {"8", "1000", "-1", false},
      {"8", "100", "32", false},  {"8", "100", "-2", false}, {"", "100", "-1", false},
      {"8x", "100", "-1", false},
  };
  for (const auto& c : cases) {
    int32_t code = 0, rate = 0, flag = 0;
    // Only the verdict is checked; the output values are not looked at.
    EXPECT_EQ(parseShopGood(c.code, c.rate, c.flag, code, rate, flag), c.ok) << c.code << " " << c.rate << " " << c.flag;
  }
  // A picture name containing a path, or just "-", is refused.
  EXPECT_FALSE(shopPictureName("..\\save\\x.png"));
  EXPECT_FALSE(shopPictureName("-"));
  EXPECT_TRUE(shopPictureName("bg_shop01.png"));
}

TEST_F(ShopAndMenu, AShortScriptOffersWhatItHas) {
  baseDir.assign(plat::utf8ToCp932(dir.string()).c_str());
  // The greeting, the picture and a "-" line come first, then four lines per good (name, code,
  // rate, flag). "keys" is whole; "bad" has code 99; "map" has no flag line; a fourth good does
  // not exist at all.
  apptest::writeFile(dir / "text" / "s.txt", "hello\nbg.png\n-\nkeys\n8\n150\n-1\nbad\n99\n100\n-1\nmap\n43\n100\n");
  ShopScript s;
  // readShopScript gives 1 when the file was read and 0 when the file is missing, as the last
  // check shows.
  ASSERT_EQ(readShopScript(dataPath("\\text\\s.txt"), s), 1);
  EXPECT_STREQ(s.greeting, "hello");
  EXPECT_TRUE(s.goodValid[0]);
  EXPECT_EQ(s.rate[0], 150);
  EXPECT_FALSE(s.goodValid[1]);
  EXPECT_FALSE(s.goodValid[2]) << "the flag line is missing";
  EXPECT_FALSE(s.goodValid[3]);
  EXPECT_EQ(readShopScript(dataPath("\\text\\none.txt"), s), 0);
}

TEST(ShopPurchases, RefusalsInOrderTheLastFindingWins) {
  const struct {
    const char* what;
    int32_t code, price, coins, keys, ownedPotion;
    PurchaseVerdict want;
  } cases[] = {
      {"bought", 9, 72, 100, 0, 0, kPurchaseDone},
      {"potion owned", 9, 72, 100, 0, 1, kPurchaseOwned},
      {"owned and short of coins", 9, 72, 10, 0, 1, kPurchaseNoCoins},
      {"99 keys", 8, 64, 100, 99, 0, kPurchaseKeysFull},
      {"98 keys go through", 8, 64, 100, 98, 0, kPurchaseDone},
      {"99 keys and short", 8, 64, 10, 99, 0, kPurchaseNoCoins},
      {"sold out even when short", 13, -1, 0, 0, 0, kPurchaseSoldOut},
      {"exactly the price", 13, 300, 300, 0, 0, kPurchaseDone},
  };
  for (const auto& c : cases) {
    GameProgress g;
    g.coins = c.coins;
    g.keys = c.keys;
    g.itemFlags[kItemLifePotion] = c.ownedPotion;
    EXPECT_EQ(purchaseVerdict(g, c.code, c.price), c.want) << c.what;
  }
  EXPECT_EQ(purchaseMessage(kPurchaseSoldOut, "ライフアップ"), "ライフアップは売り切れです。");
  EXPECT_EQ(purchaseMessage(kPurchaseKeysFull, "x"), "鍵はこれ以上所持できません。");
}

TEST_F(ShopAndMenu, WhatAPurchaseGives) {
  // Code 43 marks the map piece of the current map id, so mapPieces[7] is the one checked below.
  world.mapId = 7;
  progress.keys = 98;
  progress.coins = 500;
  // The keys check lives only in purchaseVerdict, so from 98 keys code 8 still adds its 3 and
  // reaches 101; the coins go 500 - 64 = 436.
  completePurchase(8, 64, kNeverSoldOut);
  EXPECT_EQ(progress.keys, 101);
  EXPECT_EQ(progress.coins, 436);
  // The flag argument 5 is set in eventFlags once code 13 is bought.
  completePurchase(13, 300, 5);
  EXPECT_EQ(progress.maxLife, 133);
  EXPECT_EQ(progress.life, 133);
  EXPECT_EQ(progress.eventFlags[5], 1);
  const struct {
    int32_t code;
    int32_t* field;
    int32_t want;
  } effects[] = {
      {11, &progress.itemFlags[kItemReturnCrystal], 1}, {25, &progress.itemFlags[kItemDoubleJump], 1},
      {34, &progress.itemFlags[kItemGoldCard], 1},      {18, &progress.shotLevel[1], 1},
      {15, &progress.magicRecoveryLevel, 2},            {41, &progress.progressFlags[kProgressLabyrinthDoor], 1},
      {43, &progress.mapPieces[7], 1},
  };
  for (const auto& e : effects) {
    applyPurchase(e.code);
    EXPECT_EQ(*e.field, e.want) << "code " << e.code;
  }
}

TEST_F(ShopAndMenu, TheShopOpensFromItsScriptAndCancelLeavesWhileSliding) {
  // The script file is named after the map and cell 40-40. Good 0 is code 13 at rate 150 with flag
  // 3, and good 1 is code 8 at rate 100 with flag -1.
  apptest::writeFile(dir / "text" / "[SHOP] Home_1-1_40-40.txt",
                     "hi\n-\n-\nl\n13\n150\n3\nl\n8\n100\n-1\n");
  // Puts the player at pixel (1248, 1264), which is cell 40 minus one cell across and half a cell
  // up, so that openShop finds the 40-40 script.
  progress.playerX = 40 * 32 - 32;
  progress.playerY = 40 * 32 - 16;
  progress.itemFlags[kItemGoldCard] = 1;
  progress.eventFlags[3] = 1;
  player.fieldAction = kActionShop;
  openShop();
  EXPECT_EQ(player.fieldAction, kActionNone);
  ASSERT_EQ(core.scene, Shop);
  // With the gold card, 300 at 150 is 450, then 360; 64 at 100 is 64, then 51.2, so 51.
  EXPECT_EQ(shop.price[0], 360);
  EXPECT_EQ(shop.price[1], 51);
  EXPECT_FALSE(shop.offered[2]);
  // openShop prices good 0 even though event flag 3 is already set; the sold-out mark only appears
  // after the first shopFrame.
  shopFrame();
  EXPECT_EQ(shop.price[0], -1) << "a good whose flag is set shows as sold out";

  // Down starts a slide (moving is 1), and cancel on the very next frame still leaves the shop
  // while the slide is under way.
  input.padBits = kPadDown;
  input.act = ActionState{};
  shopFrame();
  EXPECT_EQ(shop.moving, 1);
  input.padBits = 0;
  input.act.actCancel = 1;
  shopFrame();
  EXPECT_EQ(core.scene, Field);
}

TEST_F(ShopAndMenu, TheShopWithoutAScriptDoesNothing) {
  player.fieldAction = kActionShop;
  // No frame is presented when the map has no shop script.
  const int before = plat::presentedFrames();
  openShop();
  EXPECT_EQ(core.scene, Field);
  EXPECT_EQ(plat::presentedFrames(), before);
}

// ---- Item menu ----

TEST(ItemMenuMoves, BetweenAndWithinTheBlocks) {
  const struct {
    const char* what;
    int32_t slot, x, y;
    int dx, dy;
    MenuMove want;
  } cases[] = {
      {"life down to magic", 4, 48, 120, 0, 1, {true, 5, 48, 168, 0, 6}},
      {"defence down to the dash", 7, 184, 168, 0, 1, {true, 14, 208, 248, 3, 10}},
      {"charge down to slot 20", 13, 484, 168, 0, 1, {true, 20, 496, 248, 1, 10}},
      {"magic down to the first potion", 5, 48, 168, 0, 1, {true, 0, 48, 248, 0, 10}},
      {"slot 16 up to the storm slot", 16, 304, 248, 0, -1, {true, 9, 284, 168, -2, -10}},
      {"slot 21 up to the charge slot", 21, 544, 248, 0, -1, {true, 13, 484, 168, -7, -10}},
      {"slot 1 up to magic", 1, 96, 248, 0, -1, {true, 5, 48, 168, -6, -10}},
      {"consumables: row to row", 1, 96, 248, 0, 1, {true, 3, 96, 296, 0, 6}},
      {"power-ups: row to row", 25, 400, 296, 0, -1, {true, 17, 400, 248, 0, -6}},
      {"right from the consumables", 3, 96, 296, 1, 0, {true, 22, 208, 296, 14, 0}},
      {"left back to them", 14, 208, 248, -1, 0, {true, 1, 96, 248, -14, 0}},
      {"right along the power-ups", 14, 208, 248, 1, 0, {true, 15, 256, 248, 6, 0}},
      {"upper right from life", 4, 48, 120, 1, 0, {true, 6, 184, 120, 17, 0}},
      {"upper right between shots", 8, 284, 120, 1, 0, {true, 10, 384, 120, 12, 0}},
      {"upper left to life", 6, 184, 120, -1, 0, {true, 4, 48, 120, -17, 0}},
      {"up on the top row falls to sideways", 6, 184, 120, 1, -1, {true, 8, 284, 120, 12, 0}},
      {"down on the bottom row falls to sideways", 22, 208, 296, -1, 1, {true, 3, 96, 296, -14, 0}},
  };
  for (const auto& c : cases) {
    // Each step is the distance to the target divided by 8, truncated toward zero: 48 to 184 gives
    // 17, 484 to 496 gives 1 (1.5), and 544 to 484 gives -7 (-7.5).
    const MenuMove m = chooseMenuMove(c.slot, c.x, c.y, c.dx, c.dy);
    EXPECT_TRUE(m.moves) << c.what;
    EXPECT_EQ(m.slot, c.want.slot) << c.what;
    EXPECT_EQ(m.targetX, c.want.targetX) << c.what;
    EXPECT_EQ(m.targetY, c.want.targetY) << c.what;
    EXPECT_EQ(m.stepX, c.want.stepX) << c.what;
    EXPECT_EQ(m.stepY, c.want.stepY) << c.what;
  }
  // Each entry is slot, x, y and dx, tested with no vertical move; at these edges the cursor has
  // nowhere to go.
  for (const auto& edge : {std::vector<int32_t>{29, 544, 296, 1}, {0, 48, 248, -1}, {13, 484, 168, 1}, {4, 48, 120, -1}})
    EXPECT_FALSE(chooseMenuMove(edge[0], edge[1], edge[2], edge[3], 0).moves) << "edge at x " << edge[1];
  // Up from the top row with no sideways direction does not move; only with one does it fall back
  // to sideways.
  EXPECT_FALSE(chooseMenuMove(4, 48, 120, 0, -1).moves);
}

TEST_F(ShopAndMenu, AMoveTakesEightFramesAndIgnoresInput) {
  resetItemMenuCursor();
  title.menuBackdrop = plat::createSurface(plat::kScreenW, plat::kScreenH);
  core.scene = ItemMenu;
  std::vector<int32_t> ys;
  // Frame 0 presses down and frames 1 to 8 hold right. The down move advances y by 6 per frame
  // from 120 to 168, and the right press is not acted on until that move ends.
  for (int i = 0; i < 9; ++i) {
    input.padBits = i == 0 ? kPadDown : kPadRight;
    input.act = ActionState{};
    itemMenuFrame();
    ys.push_back(itemMenu.cursorY);
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{126, 132, 138, 144, 150, 156, 162, 168, 168}));
  // The ninth frame begins the right move, from x 48 toward 184 at 17 per frame.
  EXPECT_EQ(itemMenu.cursorX, 48 + 17) << "the ninth frame starts the next move";
  EXPECT_EQ(itemMenu.menuSlot, 7);
}

TEST_F(ShopAndMenu, Descriptions) {
  MenuDescription d;
  EXPECT_FALSE(menuDescription(0, d)) << "a potion not owned shows nothing";
  EXPECT_FALSE(menuDescription(9, d)) << "nor an unlearned shot";
  ASSERT_TRUE(menuDescription(8, d));
  EXPECT_EQ(d.heading, "ガトリングショット (LV1)");
  EXPECT_EQ(d.icon, 17);
  progress.defenseLevel = 12;
  ASSERT_TRUE(menuDescription(7, d));
  EXPECT_EQ(d.heading, "ディフェンスレベル (LV12)");
  // Slot 14 shows the air dash once both the dash and the air dash are owned.
  progress.itemFlags[kItemDash] = progress.itemFlags[kItemAirDash] = 1;
  ASSERT_TRUE(menuDescription(14, d));
  EXPECT_EQ(d.heading, "エアダッシュ [強化アイテム]");
  EXPECT_EQ(d.overIcon, 39);
}

TEST_F(ShopAndMenu, Consumables) {
  pressRepeatedly(kDecideButton);  // every notice is dismissed
  progress.itemFlags[kItemLifePotion] = 1;
  progress.life = progress.maxLife;
  useConsumable(kItemLifePotion);
  EXPECT_EQ(progress.itemFlags[kItemLifePotion], 1) << "full LP keeps the potion";
  progress.life = 3;
  useConsumable(kItemLifePotion);
  EXPECT_EQ(progress.itemFlags[kItemLifePotion], 0);
  EXPECT_EQ(progress.life, progress.maxLife);

  progress.itemFlags[kItemMagicPotion] = 1;
  // Magic can hold a fraction, and the potion fills it to maxMagic.
  progress.magic = 10.5;
  useConsumable(kItemMagicPotion);
  EXPECT_EQ(progress.magic, progress.maxMagic);

  progress.itemFlags[kItemReturnCrystal] = 1;
  world.areaName.assign(plat::utf8ToCp932("地上").c_str());
  // Inside the area named 地上 (compared in CP932), the crystal is refused and kept; anywhere else
  // it returns 1 and hands the field action over.
  EXPECT_EQ(useConsumable(kItemReturnCrystal), 0);
  EXPECT_EQ(progress.itemFlags[kItemReturnCrystal], 1);
  world.areaName.assign("x");
  EXPECT_EQ(useConsumable(kItemReturnCrystal), 1) << "the menu closes";
  EXPECT_EQ(player.fieldAction, kActionReturnCrystal);

  progress.itemFlags[kItemSaveCrystal] = 1;
  world.areaFlags[kAreaSaveAllowed] = 0;
  useConsumable(kItemSaveCrystal);
  EXPECT_EQ(progress.itemFlags[kItemSaveCrystal], 1) << "no saving here";
  world.areaFlags[kAreaSaveAllowed] = 1;
  // A slot of -1 makes the save fail, but the crystal is still used up and LP is still raised,
  // capped at maxLife.
  core.currentSaveSlot = -1;  // a developer start: the save fails
  progress.life = 100;
  useConsumable(kItemSaveCrystal);
  EXPECT_EQ(progress.itemFlags[kItemSaveCrystal], 0) << "spent even though the save failed";
  EXPECT_EQ(progress.life, progress.maxLife) << "at most the maximum";
  progress.life = 10;
  progress.itemFlags[kItemSaveCrystal] = 1;
  useConsumable(kItemSaveCrystal);
  EXPECT_EQ(progress.life, 106);
}

}  // namespace
