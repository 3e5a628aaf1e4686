// Treasure boxes. Opening one freezes the field: the lid animation, the item-get window, the
// contents applied, and only once the window is dismissed the box is recorded and the key spent.
#include "items/boxes.h"

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "player/sword.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/switches.h"
#include "world/tile_grid.h"

namespace {

// Item-get texts by contents code. The five shot codes have two forms; this is the level-up form.
constexpr BoxText kBoxTexts[kBoxContentsCodes] = {
    {{"Get : コイン 1枚", "コインが1枚増えました！", ""}},
    {{"Get : コイン 5枚", "コインが5枚増えました！", ""}},
    {{"Get : コイン 20枚", "コインが20枚増えました！", ""}},
    {{"Get : コイン 30枚", "コインが30枚増えました！", ""}},
    {{"Get : コイン 50枚", "コインが50枚増えました！", ""}},
    {{"Get : コイン 100枚", "コインが100枚増えました！", ""}},
    {{"Get : コイン 200枚", "コインが200枚増えました！", ""}},
    {{"Get : コイン 300枚", "コインが300枚増えました！", ""}},
    {{"Get : 鍵 × 3", "鍵を3つ獲得しました！", ""}},
    {{"Get : ライフポーション", "何が入っているか怪しい赤い薬。", "使うと1回だけLPを回復できます。"}},
    {{"Get : マジックポーション", "透明感のあるよくわからない薬。", "使うと1回だけMPを回復できます。"}},
    {{"Get : リターンクリスタル", "手のひらサイズの水晶球。", "使うと1回だけ地上に帰還できます。"}},
    {{"Get : セーブクリスタル", "とても希少な鉱石からできる魔法石。", "使うと1回だけ現状をセーブできます。"}},
    {{"Get : ライフアップ", "ライフポイントの最大値が増えました！", ""}},
    {{"Get : マジックアップ", "マジックポイントの最大値が増えました！", ""}},
    {{"Get : マジックリカバリー", "マジック自然回復LVが上がりました！", ""}},
    {{"Get : ディフェンスアップ", "ディフェンスLVが上がりました！", ""}},
    {{"Get : ガトリングショット", "ガトリングショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"}},
    {{"Get : ストームショット", "ストームショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"}},
    {{"Get : ウェイブショット", "ウェイブショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"}},
    {{"Get : ブラストショット", "ブラストショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"}},
    {{"Get : グラヴィティショット", "グラヴィティショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"}},
    {{"Get : チャージショット", "チャージショットLVが上がりました！", "ショットの性能が強化されます。"}},
    {{"Get : ダッシュ", "魔力を足に集中し瞬発力を上げます。", "ダッシュボタンで高速移動ができます。"}},
    {{"Get : ジャンプアップ", "体が軽くなる魔法の羽根。", "主人公のジャンプ力が上昇します。"}},
    {{"Get : ダブルジャンプ", "空中を自在に動ける気がする靴。", "２段ジャンプが可能になります。"}},
    {{"Get : マジックソード", "魔力を集中し剣にしたもの。", "斬撃は敵の弾をも消滅させます。"}},
    {{"Get : ブレイクパワー", "ドリル。男ならドリル。人生はドリル。", "破壊可能な壁を破壊できるようになります。"}},
    {{"Get : トゥルーアイ", "普段は見えないものを見透かしてくれる瞳。", "隠されていたブロックが見えます。"}},
    {{"Get : スタビリティペンダント", "周囲の空間を安定させます。", "おかしな慣性が少し改善されるでしょう。"}},
    {{"Get : ドレインリング", "魔力吸収効果のある不思議な指輪。", "敵を撃破の際にMPが少量回復します。"}},
    {{"", "高価そうな宝石の左半分の断片。", "混乱・暗闇・鈍足になりにくくなります。"}},
    {{"", "高価そうな宝石の右半分の断片", "攻減・防減・魔減になりにくくなります。"}},
    {{"Get : ラッキースター", "所持しているだけで運気向上。", "敵がアイテムを落とす確率が上昇します。"}},
    {{"Get : ゴールドカード", "常連客のみが手にできる幻の一品。", "全てのショップで2割引で買い物できます。"}},
    {{"Get : ファイアソウル", "火の四宝の力を感じます。", "全ショットの攻撃力が少し上昇します。"}},
    {{"Get : アクアソウル", "水の四宝の力を感じます。", "全ショットの消費MPが少し減少します。"}},
    {{"Get : ウィンドソウル", "風の四宝の力を感じます。", "全ショットの連射速度が上昇します。"}},
    {{"Get : アースソウル", "大地の四宝の力を感じます。", "全ショットの飛距離が上昇します。"}},
    {{"Get : エアダッシュ", "ダッシュがパワーアップ！", "空中でダッシュが可能になります。"}},
    {{"Get : ドレインブレイド", "マジックソードがさらに強化されました！", "敵弾を斬った際にMPが回復します。"}},
    {{"", "", ""}},
    {{"Get : 無し", "残念、宝箱の中身は空でした・・・。", ""}},
    {{"Get : マップピース", "散らばった全体マップの断片。", "今いるエリアのマップが表示されます。"}},
};

// The first box of a shot kind teaches it (codes 18..22: storm, wave, blast, gravity, charge).
constexpr int32_t kFirstShotCode = 18, kLastShotCode = 22;
constexpr BoxText kShotLearnt[5] = {
    {{"", "ストームショットを覚えました！", "扇状に弾を放つ広範囲型ショットです。"}},
    {{"", "ウェイブショットを覚えました！", "波状に弾を放つ前方範囲型ショットです。"}},
    {{"", "ブラストショットを覚えました！", "放物線状に弾を放つ爆発型ショットです。"}},
    {{"", "グラヴィティショットを覚えました！", "敵を吹き飛ばす高威力のショットです。"}},
    {{"", "チャージショットを覚えました！", "最高威力を誇るショットです。"}},
};

// Flag items: code -> itemFlags index.
struct FlagItem {
  int32_t code, flag;
};
// Each code sets one itemFlags entry in applyBoxContents before its switch runs, so codes 26, 28
// and 40 both set a flag and act. Potion codes 9 and 10 are not listed because their flag handling
// depends on the flag's old value.
constexpr FlagItem kFlagItems[] = {
    {11, kItemReturnCrystal}, {12, kItemSaveCrystal}, {23, kItemDash},      {24, kItemJumpUp},
    {25, kItemDoubleJump},    {26, kItemSword},       {27, kItemBreakPower}, {28, kItemTrueEye},
    {29, kItemStabilityPendant}, {30, kItemDrainRing}, {31, kItemStateGuardAlpha},
    {32, kItemStateGuardBeta}, {33, kItemLuckyStar},  {34, kItemGoldCard},  {35, kItemFireSoul},
    {36, kItemAquaSoul},      {37, kItemWindSoul},    {38, kItemEarthSoul}, {39, kItemAirDash},
    {40, kItemDrainBlade},
};
// Coin amounts for codes 0..7, in the order of the first eight texts: code 3 gives 30 coins.
constexpr int32_t kCoinCodes[8] = {1, 5, 20, 30, 50, 100, 200, 300};
constexpr int32_t kFirstSoulCode = 35, kLastSoulCode = 38;
// The soul jingle plays only when the music volume is above this value.
constexpr int32_t kJingleVolumeAbove = 60;

// Any code outside 0..kBoxContentsCodes-1 becomes the empty-box code, which keeps every lookup by
// code inside kBoxTexts.
int32_t normalCode(int32_t code) { return code < 0 || code >= kBoxContentsCodes ? kBoxContentsNothing : code; }

// Redraws the frozen field from the last screen capture; each animation frame starts from it.
void drawCapture() {
  plat::clearScreen();
  plat::drawImage(0, 0, core.screenCapture, 0);
}

// The old capture is deleted before a blank screen-sized surface takes its handle.
void renewCapture() {
  plat::deleteImage(core.screenCapture);
  core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
}

// Checks every millisecond and stops as soon as the sound ends or pumpMessages returns non-zero.
void waitForSound(plat::SoundHandle h) {
  while (plat::soundPlaying(h) == 1 && plat::pumpMessages() == 0) plat::waitMs(1);
}

}  // namespace

// Codes outside 0..7 hold no coins, so coinsInBox(3) is 30 and coinsInBox(9) is 0.
int32_t coinsInBox(int32_t code) { return code >= 0 && code <= 7 ? kCoinCodes[code] : 0; }

BoxText boxText(int32_t code) {
  code = normalCode(code);
  BoxText t = kBoxTexts[code];
  // A shot code whose level is still 0 keeps its Get title but takes the learnt lines, so boxText
  // must run before applyBoxContents raises that level.
  if (code >= kFirstShotCode && code <= kLastShotCode && progress.shotLevel[code - kFirstShotCode + 1] == 0) {
    t.line[1] = kShotLearnt[code - kFirstShotCode].line[1];
    t.line[2] = kShotLearnt[code - kFirstShotCode].line[2];
  }
  return t;
}

void applyBoxContents(int32_t code) {
  GameProgress& g = progress;
  code = normalCode(code);
  if (code <= 7) {
    // Coins go to player.pendingCoins, not to progress.coins, and no flag or switch case is
    // reached for them.
    player.pendingCoins += kCoinCodes[code];
    return;
  }
  for (const FlagItem& f : kFlagItems)
    if (f.code == code) g.itemFlags[f.flag] = 1;
  switch (code) {
    case 8: g.keys += 3; break;
    case 9:
      // The first potion only sets the flag; a second one while the flag is 1 refills life to
      // maxLife and leaves the flag set.
      if (g.itemFlags[kItemLifePotion] == 1) g.life = g.maxLife;
      g.itemFlags[kItemLifePotion] = 1;
      break;
    case 10:
      if (g.itemFlags[kItemMagicPotion] == 1) g.magic = g.maxMagic;
      g.itemFlags[kItemMagicPotion] = 1;
      break;
    // No cap is applied here; openTreasureBoxes caps only coins and keys.
    case 13: g.maxLife += 5; g.life += 5; break;
    case 14: g.maxMagic += 5; g.magic += 5.0; break;
    case 15: g.magicRecoveryLevel += 1; break;
    case 16: g.defenseLevel += 1; break;
    case 17: case 18: case 19: case 20: case 21: g.shotLevel[code - 17] += 1; break;
    case 22:
      g.chargeShotLevel() += 1;
      reloadEquipmentPictures();
      break;
    case 26: case 40: reloadEquipmentPictures(); break;
    case 28: revealHiddenTiles(); break;
    case 43:
      // The range check keeps the write inside mapPieces, which is indexed by the room's mapId.
      if (world.mapId >= 0 && world.mapId < 200) g.mapPieces[world.mapId] = 1;
      break;
    default: break;
  }
}

int touchedBox() {
  const int32_t column = switchReferenceColumn();
  // Three points of the player's body, at 8, 32 and 56 pixels below playerY: with playerY 224 the
  // rows are 7, 8 and 8.
  const int32_t rows[3] = {(progress.playerY + 8) / 32, (progress.playerY + 32) / 32, (progress.playerY + 56) / 32};
  for (int i = 0; i < 16; ++i) {
    const TreasureBox& b = world.boxes[i];
    if (b.present != 1 || b.column != column || (b.row != rows[0] && b.row != rows[1] && b.row != rows[2]))
      continue;
    // The first present box in the column at one of those rows decides the result: if its cell
    // kind is above kTileObjectVisible, -1 is returned and later slots are not tried.
    return cellKind(b.column, b.row) > kTileObjectVisible ? -1 : i;
  }
  return -1;
}

void openTreasureBoxes() {
  // No box can be opened without a key, since the key is spent only after the window is dismissed.
  if (world.boxCount <= 0 || progress.keys == 0) return;
  const int slot = touchedBox();
  if (slot < 0) return;
  TreasureBox& box = world.boxes[slot];
  // Cells are 32 pixels and the camera offset is subtracted: column 5 with cameraX 64 gives sx 96.
  const int sx = 32 * box.column - world.cameraX, sy = 32 * box.row - world.cameraY;

  // The lid: the closed box, its two opening cells and the open box over the frozen field.
  captureWholeScreen(core.screenCapture);
  drawCapture();
  plat::drawImage(sx, sy, res.chip_itembox[0], 1);
  presentModalFrame();
  playSe(res.se_boxopen01);
  // The first lid sound plays to its end and is followed by a 100 ms pause; the second sound plays
  // over three 64 ms frames of the opening cells.
  waitForSound(res.se_boxopen01);
  plat::waitMs(100);
  playSe(res.se_boxopen02);
  for (int c = 1; c <= 3; ++c) {
    drawCapture();
    plat::drawImage(sx, sy, res.chip_itembox[c], 1);
    presentModalFrame();
    plat::waitMs(64);
  }
  renewCapture();

  // The item-get window.
  const int32_t code = normalCode(box.contents);
  plat::drawImage(sx, sy, res.chip_itembox[3], 1);
  openMessageWindow(kWindowNotice);
  plat::drawImage(96, 224, res.st_itemicon[code], 1);
  const BoxText text = boxText(code);  // before the level rises
  applyBoxContents(code);
  for (int i = 0; i < 3; ++i)
    drawShadowText(136, 206 + 24 * i, plat::utf8ToCp932(text.line[i]).c_str(), i == 0 ? 8 : 0);
  // The window, icon, open box and text are captured together, so each pass of the loop redraws
  // them from the capture.
  captureWholeScreen(core.screenCapture);

  // Cleared after the first pass, so the jingle is tried at most once and is not retried when the
  // volume is too low.
  bool jingleDue = code >= kFirstSoulCode && code <= kLastSoulCode;
  for (;;) {
    // Decide or cancel closes the window only when pollQuit returns 0.
    if (pollQuit() == 0 && (input.act.actDecide || input.act.actCancel)) break;
    // Esc to the title: the box stays closed and the key is kept.
    if (core.quitRequested || core.scene == TitleMenu) return;
    drawCapture();
    presentModalFrame();
    if (jingleDue && settings.bgmVolume > kJingleVolumeAbove) playJingleThenAreaMusic("BGM_StoneGet.mp3");
    jingleDue = false;
  }

  renewCapture();
  closeMessageWindow(kWindowNotice);
  // The box is recorded as opened only for mapId 0..199 and slots below 16.
  box.present = 0;
  if (world.mapId >= 0 && world.mapId < 200 && slot < 16) progress.boxOpened[world.mapId][slot] = 1;
  progress.keys -= 1;
  // Coins and keys are capped here after the key is spent, so a key box at the cap ends at the
  // cap.
  if (progress.coins > kCoinCap) progress.coins = kCoinCap;
  if (progress.keys > kKeyCap) progress.keys = kKeyCap;
  setInputLatches(1);
}
