/*
 * Runs the item menu one frame at a time. Each frame draws the backdrop, the owned consumables'
 * icons and the HUD, then reads the pad only while the cursor rests. A direction asks
 * chooseMenuMove for a target, and the cursor slides there in kMenuMoveFrames equal steps before
 * snapping onto it. The slot under the cursor gets its icon and three text lines from
 * menuDescription, which checks ownership first. Decide on an owned consumable asks a yes/no
 * question and calls useConsumable; shot-change opens the map window and cancel returns to the
 * field. All cursor state lives in itemMenu between frames.
 */
#include "screens/item_menu.h"

#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "screens/home.h"
#include "screens/hud.h"
#include "screens/status_window.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/area_messages.h"

// Persists between frames; resetItemMenuCursor puts it back on the life slot, still.
ItemMenuState itemMenu;

namespace {

// The two blocks: the upper (life, magic, levels, shots) on rows 120 and 168, the lower
// (consumables, then the power-ups from x 208) on rows 248 and 296.
constexpr int32_t kUpperTop = 120, kUpperBottom = 168, kLowerTop = 248, kLowerBottom = 296;
// Lower-block columns: consumables at x 48 and 96, power-ups from 208 to 544 every 48 px. That
// gives eight power-ups per row, slots 14–21 above and 22–29 below.
constexpr int32_t kConsumableRight = 96, kPowerUpLeft = 208, kPowerUpRight = 544;
// Upper-block columns are 48, 184, then every 100 px up to 484. Each column holds two consecutive
// slots (top, bottom), so the top row reads 4, 6, 8, 10, 12 and a horizontal step changes the slot
// by 2.
constexpr int32_t kUpperLeft = 48, kUpperSecond = 184, kUpperRight = 484;

// A slot's heading and two description lines, in UTF-8. A heading ending in "(LV" gets its level
// and ")" appended by menuDescription.
struct SlotText {
  const char* heading;
  const char* line2;
  const char* line3;
};
// Indexed by slot: 0–3 the consumables, 4–5 life and magic, 6–13 the levelled entries, 14–29 the
// power-ups.
constexpr SlotText kSlotTexts[kMenuSlots] = {
    {"ライフポーション [消費アイテム]", "使用するとライフポイントが全回復します。", "一度使うと無くなる消耗品です。"},
    {"マジックポーション [消費アイテム]", "使用するとマジックポイントが全回復します。", "一度使うと無くなる消耗品です。"},
    {"リターンクリスタル [消費アイテム]", "使用すると地上に戻ることができます。", "一度使うと無くなる消耗品です。"},
    {"セーブクリスタル [消費アイテム]", "使用するとセーブできる高価アイテムです。", "少量のライフポイントも同時に回復します。"},
    {"ライフポイント", "この数値が0になると主人公は倒れてしまいます。", "倒れるとセーブした場所からやり直しなので注意。"},
    {"マジックポイント", "攻撃したりすると消費します。", "常時少しずつ回復していきます。"},
    {"マジックポイント回復力 (LV", "このLVが高いほどマジックポイントが早く回復します。", ""},
    {"ディフェンスレベル (LV", "このLVが高いほど受けるダメージが減ります。", ""},
    {"ガトリングショット (LV", "一度に数発の弾を放つ連射重視のショットです。", "各弾の威力は低めですが集中攻撃ができます。"},
    {"ストームショット (LV", "数発のショットを同時に扇状に放ちます。", "敵に密着して発射すると非常に強力です。"},
    {"ウェイブショット (LV", "波状に動く弾を同時に放ちます。", "飛距離が長く壁も透過するので便利です。"},
    {"ブラストショット (LV", "放物線を描く弾を放ちます。", "威力が高く、着弾地点でさらに爆発します。"},
    {"グラヴィティショット (LV", "そこそこの威力で弾速がとても遅いショット。", "しかし弾を敵に当てると敵が吹き飛びます。"},
    {"チャージショット (LV", "最高の威力を誇るショットです。", "ショットボタンを押し続けることで発動します。"},
    {"ダッシュ [強化アイテム]", "ダッシュボタンで高速移動ができます。", "ただしダッシュ中はMPが減少します。"},
    {"ジャンプアップ [強化アイテム]", "主人公のジャンプ力がアップします。", "今まで行けなかった高い場所にも行けるかも。"},
    {"ダブルジャンプ [強化アイテム]", "いわゆる２段ジャンプが可能になります。", "ジャンプ中に限りさらに空中でジャンプできます。"},
    {"マジックソード [強化アイテム]", "ソードボタンで魔力剣を振るうことができます。", "斬撃は敵だけでなく敵弾をも消滅させます。"},
    {"ブレイクパワー [強化アイテム]", "一部のショットで破壊可能な壁を壊すことができます。", "ウェイブ・チャージショットでは破壊できません。"},
    {"トゥルーアイ [強化アイテム]", "真実を見抜く不思議な瞳。", "隠された足場が見えるようになります。"},
    {"スタビリティペンダント [強化アイテム]", "乱れた空間を安定させる効果があります。", "おかしな慣性が少し改善されます。"},
    {"ドレインリング [強化アイテム]", "全ショットに魔力吸収効果を付加します。", "敵を倒した際に少しだけMPが回復します。"},
    {"ステイトガードα [強化アイテム]", "一部の状態異常にかかりにくくなります。", "混乱・暗闇・鈍足に効果があります。"},
    {"ステイトガードβ [強化アイテム]", "一部の状態異常にかかりにくくなります。", "攻撃減少・防御減少・魔力減少に効果があります。"},
    {"ラッキースター [強化アイテム]", "持っているだけで幸運が訪れます。", "敵がアイテムを落とす確率が上昇します。"},
    {"ゴールドカード [強化アイテム]", "お得意様ご用達のメンバーカード。", "全てのショップで2割引で買い物できます。"},
    {"ファイアソウル [強化アイテム]", "炎の四宝の力が体に宿ります。", "全てのショットの攻撃力が少し上昇します。"},
    {"アクアソウル [強化アイテム]", "水の四宝の力が体に宿ります。", "全てのショットの消費MPが少し減少します。"},
    {"ウィンドソウル [強化アイテム]", "風の四宝の力が体に宿ります。", "全てのショットの連射速度が上昇します。"},
    {"アースソウル [強化アイテム]", "大地の四宝の力が体に宿ります。", "全てのショットの飛距離が伸びます。"},
};
// This and kDrainBladeText replace the dash and sword slots' texts once the upgraded item is
// owned.
constexpr SlotText kAirDashText = {"エアダッシュ [強化アイテム]", "ダッシュボタンで高速移動ができます。",
                                   "さらに空中でも１度だけダッシュできます。"};
constexpr SlotText kDrainBladeText = {"ドレインブレイド [強化アイテム]", "ソードボタンで魔力剣を振るうことができます。",
                                      "さらに敵弾を斬った際にMPが少しだけ回復します。"};
constexpr const char* kConsumableNames[4] = {"ライフポーション", "マジックポーション", "リターンクリスタル",
                                             "セーブクリスタル"};
// Icon spots of consumables 0–3, a 2×2 grid matching their slots: 0 and 1 on the top row, 2 and 3
// below.
constexpr int32_t kConsumableIconX[4] = {56, 104, 56, 104}, kConsumableIconY[4] = {256, 256, 304, 304};
constexpr int32_t kDashSlot = 14, kSwordSlot = 17;
// A slot's icon is cell kFirstIcon + slot, so slot 0 uses cell 9. The two upgrade cells are drawn
// over the base icon.
constexpr int32_t kAirDashIcon = 39, kDrainBladeIcon = 40, kFirstIcon = 9;
// Life the save crystal restores, capped at maxLife.
constexpr int32_t kSaveCrystalLife = 96;

// Table texts are UTF-8; everything drawn or shown goes through this conversion first.
std::string cp932(const std::string& utf8) { return plat::utf8ToCp932(utf8); }

MenuMove moveTo(int32_t slot, int32_t x, int32_t y, int32_t stepX, int32_t stepY) {
  return MenuMove{true, slot, x, y, stepX, stepY};
}

// The upper block's column above a lower-block x, and its slot on the bottom row.
MenuMove upFromLower(int32_t x) {
  // The default is the rightmost column (x 484, slot 13). Lower x values map onto the nearest
  // upper column: 48 and 96 go to 5, 208 to 7, 256 and 304 to 9, 352–448 to 11, 496 and 544 to 13.
  int32_t slot = 13, tx = 484;
  if (x < 192) slot = 5, tx = 48;
  else if (x < 256) slot = 7, tx = 184;
  else if (x < 344) slot = 9, tx = 284;
  else if (x < 486) slot = 11, tx = 384;
  // The x step truncates. For example, 304 to 284 gives -20/8 = -2, so eight frames cover only 16
  // px, and itemMenuFrame snaps to the target on the last frame. The y step, 168 - 248 = -80 over
  // eight frames, is exact.
  return moveTo(slot, tx, kUpperBottom, (tx - x) / 8, -10);
}

MenuMove downFromUpper(int32_t x) {
  // Each upper column drops onto a fixed slot of the lower top row; the default takes the 484
  // column. Steps may fall short here too, e.g. 2×8 = 16 of the 20 px from 284 to 304.
  switch (x) {
    case 48: return moveTo(0, 48, kLowerTop, 0, 10);
    case 184: return moveTo(14, 208, kLowerTop, 3, 10);
    case 284: return moveTo(16, 304, kLowerTop, 2, 10);
    case 384: return moveTo(18, 400, kLowerTop, 2, 10);
    default: return moveTo(20, 496, kLowerTop, 1, 10);
  }
}

// Level of a "(LV" slot, or -1 when the slot shows no level.
int32_t slotLevel(int32_t slot) {
  if (slot == 6) return progress.magicRecoveryLevel;
  if (slot == 7) return progress.defenseLevel;
  if (slot >= 8 && slot <= 13) return progress.shotLevel[slot - 8];
  return -1;
}

// Slots 4–8 are always shown, and shots 9–13 once their level is above 0. Power-ups 14–29 read
// itemFlags 4–19, e.g. slot 14 reads flag 4.
bool slotOwned(int32_t slot) {
  if (slot <= 3) return progress.itemFlags[slot] == 1;
  if (slot <= 8) return true;  // life, magic, the two levels and the gatling shot
  if (slot <= 13) return progress.shotLevel[slot - 8] > 0;
  return progress.itemFlags[slot - 10] == 1;
}

void notice(const char* utf8) { showMessage(kMessageNotice, 0, cp932(utf8).c_str()); }

}  // namespace

void resetItemMenuCursor() { itemMenu = ItemMenuState{}; }

// Vertical moves are tried first. When dy finds no move (e.g. up from the top row), the code falls
// through to dx, and with dx 0 it returns no move. Lower rows differ by 2 slots in the consumables
// and by 8 in the power-ups.
MenuMove chooseMenuMove(int32_t slot, int32_t x, int32_t y, int dx, int dy) {
  const bool lower = y == kLowerTop || y == kLowerBottom;
  if (dy < 0) {
    if (y == kUpperBottom) return moveTo(slot - 1, x, kUpperTop, 0, -6);
    if (y == kLowerBottom) return moveTo(slot - (x <= kConsumableRight ? 2 : 8), x, kLowerTop, 0, -6);
    if (y == kLowerTop) return upFromLower(x);
  } else if (dy > 0) {
    if (y == kUpperTop) return moveTo(slot + 1, x, kUpperBottom, 0, 6);
    if (y == kLowerTop) return moveTo(slot + (x <= kConsumableRight ? 2 : 8), x, kLowerBottom, 0, 6);
    if (y == kUpperBottom) return downFromUpper(x);
  }
  if (dx > 0) {
    if (lower) {
      // From the right consumable column into the first power-up of the same row: slot 14 above,
      // 22 below. The step is exact, 14×8 = 112 = 208 - 96.
      if (x == kConsumableRight) return moveTo(y == kLowerTop ? 14 : 22, kPowerUpLeft, y, 14, 0);
      // Elsewhere the cursor moves one cell right, 6×8 = 48 px; at x 544 there is no move.
      if (x != kPowerUpRight) return moveTo(slot + 1, x + 48, y, 6, 0);
    } else {
      // 17×8 = 136 covers 48 to 184 exactly. The later columns' 12×8 = 96 falls 4 px short of 100
      // and is snapped.
      if (x == kUpperLeft) return moveTo(slot + 2, kUpperSecond, y, 17, 0);
      if (x != kUpperRight) return moveTo(slot + 2, x + 100, y, 12, 0);
    }
  } else if (dx < 0) {
    if (lower) {
      // Mirrors the right moves. x 48 is the left edge of both blocks, so kUpperLeft also stops
      // the lower block.
      if (x == kPowerUpLeft) return moveTo(y == kLowerTop ? 1 : 3, kConsumableRight, y, -14, 0);
      if (x != kUpperLeft) return moveTo(slot - 1, x - 48, y, -6, 0);
    } else {
      if (x == kUpperSecond) return moveTo(slot - 2, kUpperLeft, y, -17, 0);
      if (x != kUpperLeft) return moveTo(slot - 2, x - 100, y, -12, 0);
    }
  }
  // No move: no direction held, or the cursor is already at that edge.
  return MenuMove{};
}

bool menuDescription(int32_t slot, MenuDescription& out) {
  // Returns false without touching out for an invalid or unowned slot.
  if (slot < 0 || slot >= kMenuSlots || !slotOwned(slot)) return false;
  SlotText t = kSlotTexts[slot];
  out = MenuDescription{};
  out.icon = kFirstIcon + slot;
  // The dash and sword slots switch to their upgraded text and add an overlay icon when the later
  // item is owned; icon keeps the base cell.
  if (slot == kDashSlot && progress.itemFlags[kItemAirDash] == 1) {
    t = kAirDashText;
    out.overIcon = kAirDashIcon;
  } else if (slot == kSwordSlot && progress.itemFlags[kItemDrainBlade] == 1) {
    t = kDrainBladeText;
    out.overIcon = kDrainBladeIcon;
  }
  out.heading = t.heading;
  const int32_t level = slotLevel(slot);
  // For example, slot 10 at shot level 3 gets its heading completed with "3)". Slots outside 6–13
  // get no suffix.
  if (level >= 0) out.heading += std::to_string(level) + ")";
  out.line2 = t.line2;
  out.line3 = t.line3;
  return true;
}

// Each case returns 0 to keep the menu open; only a spent return crystal returns 1. A refused use
// (life or magic already full, already on the surface, saving not allowed) shows a notice and
// keeps the item.
int useConsumable(int32_t item) {
  GameProgress& g = progress;
  switch (item) {
    case kItemLifePotion:
      if (g.life == g.maxLife) {
        notice("ライフポイントは減っていません。");
      } else {
        g.itemFlags[kItemLifePotion] = 0;
        g.life = g.maxLife;
        playSe(res.se_recovery);
      }
      return 0;
    case kItemMagicPotion:
      if (g.magic == g.maxMagic) {
        notice("マジックポイントは減っていません。");
      } else {
        g.itemFlags[kItemMagicPotion] = 0;
        g.magic = g.maxMagic;
        playSe(res.se_recovery);
      }
      return 0;
    case kItemReturnCrystal:
      // The UTF-8 literal is converted to CP932 for the comparison with the area's name.
      if (world.areaName == cp932("地上").c_str()) {
        notice("すでに地上にいます。");
        return 0;
      }
      g.itemFlags[kItemReturnCrystal] = 0;
      player.fieldAction = kActionReturnCrystal;
      return 1;
    case kItemSaveCrystal:
      if (world.areaFlags[kAreaSaveAllowed] == 0) {
        notice("この場所ではセーブできないようです。");
        return 0;
      }
      // Spent before the save is tried: a failed save still uses it up.
      g.itemFlags[kItemSaveCrystal] = 0;
      // For example, life 100 of 250 becomes 196, while life 200 becomes 250, not 296.
      g.life = g.life + kSaveCrystalLife > g.maxLife ? g.maxLife : g.life + kSaveCrystalLife;
      saveWithNotice();
      return 0;
    default: return 0;
  }
}

void itemMenuFrame() {
  ItemMenuState& m = itemMenu;
  hud.hudInMenu = 1;
  plat::drawImage(0, 0, title.menuBackdrop, 0);
  // Only consumables whose flag is 1 get an icon, so a used one vanishes at once.
  for (int i = 0; i < 4; ++i)
    if (progress.itemFlags[i] == 1)
      plat::drawImage(kConsumableIconX[i], kConsumableIconY[i], res.st_itemicon[kFirstIcon + i], 1);
  // drawHud then tickHud, the order the HUD's timers expect.
  drawHud();
  tickHud();

  // When opposite directions are both held, the later test wins: down over up, right over left.
  int dx = 0, dy = 0;
  if (input.padBits & kPadUp) dy = -1;
  if (input.padBits & kPadDown) dy = 1;
  if (input.padBits & kPadLeft) dx = -1;
  if (input.padBits & kPadRight) dx = 1;
  // Input is read only while the cursor rests. A held direction therefore chains moves, each
  // lasting kMenuMoveFrames frames.
  if (!m.cursorMoving) {
    const MenuMove mv = chooseMenuMove(m.menuSlot, m.cursorX, m.cursorY, dx, dy);
    if (mv.moves) {
      m.menuSlot = mv.slot;
      m.targetX = mv.targetX;
      m.targetY = mv.targetY;
      m.stepX = mv.stepX;
      m.stepY = mv.stepY;
      m.cursorMoving = 1;
      m.moveFrames = 0;
    }
  }
  if (m.cursorMoving) {
    // The select sound plays once, on a move's first frame. The frame that starts a move also
    // advances it.
    if (m.moveFrames == 0) playSe(res.se_select);
    ++m.moveFrames;
    m.cursorX += m.stepX;
    m.cursorY += m.stepY;
    // Truncated steps may fall short, so the last frame snaps onto the target.
    if (m.moveFrames >= kMenuMoveFrames) {
      m.cursorX = m.targetX;
      m.cursorY = m.targetY;
      m.cursorMoving = 0;
    }
  }
  plat::drawImage(m.cursorX, m.cursorY, res.st_cursor2, 1);

  MenuDescription d;
  // Unowned slots get no description.
  if (menuDescription(m.menuSlot, d)) {
    plat::drawImage(40, 399, res.st_itemicon[d.icon], 1);
    if (d.overIcon >= 0) plat::drawImage(40, 399, res.st_itemicon[d.overIcon], 1);
    drawShadowText(80, 381, cp932(d.heading).c_str(), 9);
    drawShadowText(80, 405, cp932(d.line2).c_str(), 0);
    drawShadowText(80, 429, cp932(d.line3).c_str(), 0);
  }

  // Taken now so that a used return crystal can turn into a cancel below.
  bool cancelled = input.act.actCancel != 0;
  // Decide acts only while the cursor is still, and only on an owned consumable (slots 0–3).
  if (!m.cursorMoving && input.act.actDecide && m.menuSlot < 4 && progress.itemFlags[m.menuSlot] == 1) {
    playSe(res.se_ok);
    const std::string q = cp932(std::string(kConsumableNames[m.menuSlot]) + "を使用しますか？");
    const int yes = yesNoQuestion(q.c_str(), kAskFromMenu);
    // If the game was quit or sent to the title during the question, this frame stops here and
    // touches no more state. The same check follows useConsumable.
    if (core.quitRequested || core.scene == TitleMenu) return;
    if (yes && useConsumable(m.menuSlot)) cancelled = true;
    if (core.quitRequested || core.scene == TitleMenu) return;
  }

  // No map or exit while the cursor slides.
  if (m.cursorMoving) return;
  // The latch holds last frame's button, so a held shot-change opens the map only once. The latch
  // is updated on every still frame.
  const bool changePressed = input.act.actShotChange && input.shotChangeLatch == 0;
  input.shotChangeLatch = input.act.actShotChange ? 1 : 0;
  // Shot-change wins over cancel when both happen in one frame.
  if (changePressed) {
    statusWindows.lastStatusWindow = 0;
    openMapWindow();
  } else if (cancelled) {
    statusWindows.lastStatusWindow = 0;
    renewMenuBackdrop();
    switchScene(Field, kFadeNormal);
  }
}
