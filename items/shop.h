// Shops: the goods catalogue with its base prices, the shop scripts, prices and their texts, the
// order in which a purchase is refused, and what a purchase gives.
#pragma once
#include <cstdint>
#include <string>

#include "app/text_buffer.h"
#include "state/progress.h"

// A good a shop can sell (UTF-8 texts; the second description line may be empty).
struct ShopGood {
  int32_t code;
  const char* name;
  const char* line1;
  const char* line2;
  int32_t basePrice;
};
// The catalogue entry of an item code, or nullptr for a code no shop sells.
const ShopGood* shopGood(int32_t code);

constexpr int kShopGoods = 4;
// Bought, it opens the hub's door to the hidden depths.
constexpr int32_t kStrangeKeyCode = 41;
constexpr int32_t kNeverSoldOut = -1;

// \text\[SHOP] <room>_<cc>-<rr>.txt: greeting, background, shopkeeper ("-" none), then four goods
// of four lines each (a label, the item code, the price rate in percent, the sold-out event flag
// or -1).
struct ShopScript {
  char greeting[256] = {};
  char background[256] = {};
  char keeper[256] = {};
  int32_t code[kShopGoods] = {};
  int32_t rate[kShopGoods] = {};
  int32_t soldOutFlag[kShopGoods] = {};
  bool goodValid[kShopGoods] = {};  // a good that is missing or out of range is not offered
};
// Reads what the script holds; 0 when the file does not exist.
int readShopScript(const TextBuffer& path, ShopScript& out);
// One good from its three lines (code, rate, sold-out flag); false when it cannot be offered.
bool parseShopGood(const char* code, const char* rate, const char* flag, int32_t& outCode,
                   int32_t& outRate, int32_t& outFlag);
// Background and shopkeeper names: plain file names under \data\ ("-" is no shopkeeper).
bool shopPictureName(const char* name);

// rate % of the base price, truncated; the gold card takes a fifth off (truncated again).
int32_t shopPrice(int32_t rate, int32_t basePrice, bool goldCard);
// The decimal price padded on the left with blanks to at least four characters.
std::string priceText(int32_t price);

enum PurchaseVerdict : int32_t {
  kPurchaseDone = 0, kPurchaseOwned = 1, kPurchaseKeysFull = 2, kPurchaseNoCoins = 3,
  kPurchaseSoldOut = 4,
};
// Checked in this order, a later finding replacing an earlier one: a consumable already owned,
// keys at their limit, coins short, sold out (price -1).
PurchaseVerdict purchaseVerdict(const GameProgress& g, int32_t code, int32_t price);
// The message for a verdict (UTF-8): "<name>を購入しました。" and the refusals.
std::string purchaseMessage(PurchaseVerdict v, const char* name);
// Pays and gives the good; marks it sold out when it has a flag.
void completePurchase(int32_t code, int32_t price, int32_t soldOutFlag);
// What a bought good gives.
void applyPurchase(int32_t code);
