/*
 * Sells goods from a fixed catalogue keyed by item code, each with a base price and description
 * lines. readShopScript reads a shop's nineteen text lines and checks each of its four goods
 * through parseShopGood, which needs a catalogue code, a rate of 0 to 999 and a sold-out flag of
 * -1 or an index into eventFlags. shopPrice and priceText give the price and its text.
 * purchaseVerdict picks a refusal and purchaseMessage words it. After a kPurchaseDone verdict,
 * completePurchase pays, sets any sold-out flag, then calls applyPurchase, which changes the
 * global progress record.
 */
#include "items/shop.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "player/sword.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/room_file.h"

namespace {

// Shared second description line of the four consumables.
constexpr const char* kSingleUse = "一度使うと無くなる、使い捨てアイテム。";
constexpr ShopGood kGoods[] = {
    {8, "鍵 × 3", "宝箱や鍵付扉を開けることができる鍵3つセット。", kSingleUse, 64},
    {9, "ライフポーション", "使うとプレイヤーのライフポイントが回復します。", kSingleUse, 72},
    {10, "マジックポーション", "使うとプレイヤーのマジックポイントが回復します。", kSingleUse, 64},
    {11, "リターンクリスタル", "使うと地上に戻ることができます。", kSingleUse, 80},
    {12, "セーブクリスタル", "使うと少量のLPを回復後に現状をセーブできます。", kSingleUse, 200},
    {13, "ライフアップ", "ライフポイントの最大値が5増えます。", "", 300},
    {14, "マジックアップ", "マジックポイントの最大値が5増えます。", "", 300},
    {15, "マジックリカバリー", "マジックポイントの回復速度が上昇します。", "", 1000},
    {16, "ディフェンスアップ", "敵から受けるダメージがほんの少し減少します。", "", 1000},
    {17, "ガトリングショット", "ガトリングショットの威力と飛距離が強化されます。", "", 800},
    {18, "ストームショット", "ストームショットの威力と飛距離が強化されます。", "", 800},
    {19, "ウェイブショット", "ウェイブショットの威力と飛距離が強化されます。", "", 800},
    {20, "ブラストショット", "ブラストショットの威力が強化されます。", "", 800},
    {21, "グラヴィティショット", "グラヴィティショットの性能が強化されます。", "", 800},
    {22, "チャージショット", "チャージショットの性能が強化されます。", "", 800},
    {23, "ダッシュ", "ダッシュボタンで高速移動ができるようになります。", "", 1200},
    {24, "ジャンプアップ", "プレイヤーのジャンプ力が少し上昇します。", "", 1200},
    {25, "ダブルジャンプ", "空中を自由に歩けそうな気がする靴。", "２段ジャンプができるようになります。", 1200},
    {26, "マジックソード", "魔力剣を振るうことができるようになります。", "その斬撃は敵の弾をも消滅させます。", 1200},
    {27, "ブレイクパワー", "ドリル。漢ならドリル。でも歯医者は嫌い。", "各ショットで破壊可能な壁を壊せるようになります。", 1200},
    {28, "トゥルーアイ", "隠されたものが見えるようになる瞳。", "見えなかった足場が姿を現します。", 1200},
    {29, "スタビリティペンダント", "周囲の空間をある程度安定させます。", "乱れた慣性も少し改善されるでしょう。", 1200},
    {30, "ドレインリング", "各ショットに魔力吸収効果を付加します。", "敵を倒した際に少しだけMPが回復します。", 1200},
    {31, "ステイトガードα", "一部の状態異常にかかりにくくなります。", "混乱・暗闇・鈍足に効果があります。", 1600},
    {32, "ステイトガードβ", "一部の状態異常にかかりにくくなります。", "攻撃減少・防御減少・魔力減少に効果があります。", 1600},
    {33, "ラッキースター", "所持しているだけで幸運になる不思議な星です。", "敵がアイテムを落とす確率が上昇します。", 1200},
    {34, "ゴールドカード", "お得意様ご用達のメンバーズカードです。", "全てのショップで2割引で買い物できます。", 400},
    {41, "奇妙な鍵", "とても変な形をした鍵？", "所持すると対応した扉がどこかに現れるらしい。", 1200},
    {43, "マップピース", "散らばった全体マップの断片。", "今いるエリアのマップが表示されます。", 800},
};

// Consumable codes 9..12 own itemFlags[0..3]. Keys are refused once the count exceeds 98.
constexpr int32_t kFirstConsumableCode = 9, kLastConsumableCode = 12;
constexpr int32_t kKeysCode = 8, kKeysLimit = 98;
// Power-up codes 23..34 map to itemFlags[4..15] through code - 19.
constexpr int32_t kFirstPowerUpCode = 23, kLastPowerUpCode = 34;
constexpr int32_t kSwordCode = 26, kChargeCode = 22, kMapPieceCode = 43;
// Rates above this would make prices the shop window cannot show.
constexpr int32_t kMaxRate = 999;

// A whole decimal number, optionally negative, of at most six digits and nothing else.
bool smallNumber(const char* s, int32_t& out) {
  // An empty string or a lone "-" fails because no digit is read. A seventh digit fails before it
  // is added, so v stays at most 999999. A "+" sign or any space also fails.
  int i = 0;
  const bool neg = s[0] == '-';
  if (neg) ++i;
  int32_t v = 0;
  int digits = 0;
  for (; s[i]; ++i, ++digits) {
    if (s[i] < '0' || s[i] > '9' || digits >= 6) return false;
    v = v * 10 + (s[i] - '0');
  }
  if (digits == 0) return false;
  out = neg ? -v : v;
  return true;
}

// snprintf cuts a longer line to 255 bytes and always ends it with a NUL.
void copyLine(char (&dst)[256], const char* src) {
  std::snprintf(dst, sizeof dst, "%s", src);
}

}  // namespace

// A linear search over kGoods.
const ShopGood* shopGood(int32_t code) {
  for (const ShopGood& g : kGoods)
    if (g.code == code) return &g;
  return nullptr;
}

bool parseShopGood(const char* code, const char* rate, const char* flag, int32_t& outCode,
                   int32_t& outRate, int32_t& outFlag) {
  int32_t c = 0, r = 0, f = 0;
  if (!smallNumber(code, c) || !smallNumber(rate, r) || !smallNumber(flag, f)) return false;
  if (!shopGood(c) || r < 0 || r > kMaxRate) return false;
  // The number of event flags is taken from the array's size, so it follows any change to
  // eventFlags.
  constexpr int32_t kFlags = sizeof(GameProgress::eventFlags) / sizeof(int32_t);
  // On any failure the out parameters are left as they were.
  if (f != kNeverSoldOut && (f < 0 || f >= kFlags)) return false;
  outCode = c;
  outRate = r;
  outFlag = f;
  return true;
}

// The name must be non-empty, must not be "-", and must pass plainFileName.
bool shopPictureName(const char* name) { return name[0] && std::strcmp(name, "-") != 0 && plainFileName(name); }

int readShopScript(const TextBuffer& path, ShopScript& out) {
  const int fh = plat::openFile(path.c_str(), plat::FileKind::kScript);
  if (fh == 0) return 0;
  // Three header lines plus four lines per good: 19 in all.
  constexpr int kLines = 3 + 4 * kShopGoods;
  // Static storage, so every call reuses and overwrites the same buffer.
  static char lines[kLines][256];
  int n = 0;
  while (n < kLines && plat::readTextLine(lines[n], 256, fh) >= 0) ++n;
  plat::closeFile(fh);
  // Lines past the end of a short file are blanked. An empty line fails smallNumber, so the goods
  // it would have held become invalid, and the greeting or names become empty.
  for (int i = n; i < kLines; ++i) lines[i][0] = 0;
  // The script is filled locally and copied at the end, so out changes only when the file opened.
  ShopScript s;
  copyLine(s.greeting, lines[0]);
  copyLine(s.background, lines[1]);
  copyLine(s.keeper, lines[2]);
  for (int k = 0; k < kShopGoods; ++k) {
    const int at = 3 + 4 * k;  // the label line is for the script's author
    s.goodValid[k] = parseShopGood(lines[at + 1], lines[at + 2], lines[at + 3], s.code[k], s.rate[k],
                                   s.soldOutFlag[k]);
  }
  out = s;
  return 1;
}

int32_t shopPrice(int32_t rate, int32_t basePrice, bool goldCard) {
  // The product stays in range: 999 × 1200 fits easily in 32 bits. Example: rate 150 on base 64
  // gives 96, and the gold card turns 76.8 into 76.
  int32_t price = rate * basePrice / 100;
  if (goldCard) price = int32_t(price * 0.8);
  return price;
}

std::string priceText(int32_t price) {
  char buf[16];
  // Prices are padded to four columns, and longer ones are printed whole.
  std::snprintf(buf, sizeof buf, "%4ld", long(price));
  return buf;
}

PurchaseVerdict purchaseVerdict(const GameProgress& g, int32_t code, int32_t price) {
  // Example: code 8 with 99 keys gives kPurchaseKeysFull, but if coins are also short, the later
  // check turns it into kPurchaseNoCoins.
  PurchaseVerdict v = kPurchaseDone;
  if (code >= kFirstConsumableCode && code <= kLastConsumableCode && g.itemFlags[code - kFirstConsumableCode] == 1)
    v = kPurchaseOwned;
  if (code == kKeysCode && g.keys > kKeysLimit) v = kPurchaseKeysFull;
  if (g.coins < price) v = kPurchaseNoCoins;
  if (price < 0) v = kPurchaseSoldOut;
  return v;
}

std::string purchaseMessage(PurchaseVerdict v, const char* name) {
  switch (v) {
    case kPurchaseOwned: return std::string(name) + "はすでに所持しています。";
    case kPurchaseKeysFull: return "鍵はこれ以上所持できません。";
    case kPurchaseNoCoins: return "所持コインが足りません。";
    case kPurchaseSoldOut: return std::string(name) + "は売り切れです。";
    default: return std::string(name) + "を購入しました。";
  }
}

void completePurchase(int32_t code, int32_t price, int32_t soldOutFlag) {
  // Nothing is checked here. Callers must have a kPurchaseDone verdict first, or coins can go
  // negative.
  progress.coins -= price;
  // A good with flag -1 stays on sale after being bought.
  if (soldOutFlag != kNeverSoldOut) progress.eventFlags[soldOutFlag] = 1;
  applyPurchase(code);
}

void applyPurchase(int32_t code) {
  GameProgress& g = progress;
  if (code >= kFirstConsumableCode && code <= kLastConsumableCode) g.itemFlags[code - kFirstConsumableCode] = 1;
  if (code >= kFirstPowerUpCode && code <= kLastPowerUpCode) g.itemFlags[code - 19] = 1;
  switch (code) {
    case kKeysCode: g.keys += 3; break;
    // The maximum and the current value rise together, with no clamp.
    case 13: g.maxLife += 5; g.life += 5; break;
    case 14: g.maxMagic += 5; g.magic += 5.0; break;
    case 15: g.magicRecoveryLevel += 1; break;
    case 16: g.defenseLevel += 1; break;
    // Shot codes 17..21 raise shotLevel[0..4].
    case 17: case 18: case 19: case 20: case 21: g.shotLevel[code - 17] += 1; break;
    // A new charge level shows its glow at once, as a box's does.
    case kChargeCode: g.chargeShotLevel() += 1; reloadEquipmentPictures(); break;
    // The sword's own flag is set above by the power-up range; this case only refreshes the
    // pictures.
    case kSwordCode: reloadEquipmentPictures(); break;
    // Code 41 lies outside both flag ranges, so this progress flag is its only effect.
    case kStrangeKeyCode: g.progressFlags[kProgressLabyrinthDoor] = 1; break;
    case kMapPieceCode:
      // A mapId outside 0..199 records nothing.
      if (world.mapId >= 0 && world.mapId < 200) g.mapPieces[world.mapId] = 1;
      break;
    default: break;
  }
}
