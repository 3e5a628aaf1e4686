// debug.ini: a developer start into a chosen room with a chosen player.
#include "player/developer_start.h"

#include <algorithm>

#include "app/settings.h"
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "state/progress.h"

namespace {

// debug.ini keys, in reading order.
const char* const kDbgUse = "debug.ini\202\360\216g\227p\202\267\202\351\202\251";  // debug.iniを使用するか
// Each key is passed byte for byte as the key name in the file, so its encoding must match the
// file's text.
const char* const kDbgDemo = "DEMO\203v\203\214\203C\202\267\202\351\202\251";       // DEMOプレイするか
const char* const kDbgMap = "\203}\203b\203v\203t\203@\203C\203\213";                // マップファイル
const char* const kDbgX = "X\215\300\225W";                                          // X座標
const char* const kDbgY = "Y\215\300\225W";                                          // Y座標
const char* const kDbgAllItems = "\221S\203A\203C\203e\203\200ON";                   // 全アイテムON
const char* const kDbgJumpUp = "\203W\203\203\203\223\203v\203A\203b\203vON";         // ジャンプアップON
const char* const kDbgDoubleJump = "\203_\203u\203\213\203W\203\203\203\223\203vON";  // ダブルジャンプON
const char* const kDbgAirDash = "\203G\203A\203_\203b\203V\203\205ON";                // エアダッシュON
const char* const kDbgMapPieces = "\203}\203b\203v\203s\201[\203X\212J\225\372ON";    // マップピース開放ON
const char* const kDbgBosses = "\203{\203X\203t\203\211\203OON";                      // ボスフラグON

}  // namespace

// Returns 0 without changing any record when debug.ini is missing or its use key reads 0.
// Otherwise it overwrites the start room and position, the stat table, then the item, map-piece
// and boss switches, and last the always-on flags, and returns 1.
int readDebugIni() {
  TextBuffer path = dataPath("\\debug.ini");
  if (!fileExists(path)) return 0;
  const char* f = path.c_str();
  // This check comes before any write, so a present but disabled file behaves exactly like a
  // missing one.
  if (readInt("DebugUse", kDbgUse, "", f) == 0) return 0;

  // Only a value of exactly 1 sets demoPlay. Any other value leaves it as it was rather than
  // clearing it.
  if (readInt("DebugUse", kDbgDemo, "", f) == 1) player.demoPlay = 1;

  // Zero-filled, so the name is always terminated within the 256 bytes before assign copies it.
  char name[256] = {};
  plat::getProfileString("MapData", kDbgMap, "", name, sizeof name, f);
  progress.currentMapName.assign(name);
  // Held to the rules' ranges so that start-up's tiles-to-pixels and every later sum stay in range.
  progress.playerX = std::clamp(readInt("MapData", kDbgX, "", f), 0, 77);
  // Out-of-range values are pulled to the nearest bound: 60 becomes 47 and -3 becomes 0.
  progress.playerY = std::clamp(readInt("MapData", kDbgY, "", f), 0, 47);

  // Bounds are inclusive. The shot levels are reached through accessors, whose results must be
  // references for their addresses to be taken here.
  const struct {
    const char* key;
    int32_t* field;
    int32_t lo, hi;
  } levels[] = {
      {"\203\214\203x\203\213", &progress.level, 0, kLevelCap},                            // レベル
      {"\203\211\203C\203t\203|\203C\203\223\203g", &progress.maxLife, 1, 999},            // ライフポイント
      {"\203}\203W\203b\203N\203|\203C\203\223\203g", &progress.maxMagic, 1, 999},         // マジックポイント
      {"\203f\203B\203t\203F\203\223\203XLV", &progress.defenseLevel, 0, 99},             // ディフェンスLV
      {"\203`\203\203\201[\203W\203V\203\207\203b\203gLV", &progress.chargeShotLevel(), 0, 99},  // チャージショットLV
      {"\203}\203W\203b\203N\216\251\221R\211\361\225\234LV", &progress.magicRecoveryLevel, 0, 99},  // マジック自然回復LV
      {"\203K\203g\203\212\203\223\203O\203V\203\207\203b\203gLV", &progress.gatlingShotLevel(), 0, 99},  // ガトリングショットLV
      {"\203X\203g\201[\203\200\203V\203\207\203b\203gLV", &progress.stormShotLevel(), 0, 99},  // ストームショットLV
      {"\203E\203F\203C\203u\203V\203\207\203b\203gLV", &progress.waveShotLevel(), 0, 99},  // ウェイブショットLV
      {"\203u\203\211\203X\203g\203V\203\207\203b\203gLV", &progress.blastShotLevel(), 0, 99},  // ブラストショットLV
      {"\203O\203\211\203\224\203B\203e\203B\203V\203\207\203b\203gLV",
       &progress.gravityShotLevel(), 0, 99},                                               // グラヴィティショットLV
      {"\217\212\216\235\203R\203C\203\223\220\224", &progress.coins, 0, kCoinCap},        // 所持コイン数
      {"\217\212\216\235\214\256\220\224", &progress.keys, 0, kKeyCap},                    // 所持鍵数
  };
  // Every entry is written even when the file's value is out of range, so each field leaves this
  // loop inside [lo, hi]. For example, a maxLife of 0 becomes 1 and 1500 becomes 999.
  for (const auto& e : levels) *e.field = std::clamp(readInt("PlayerData", e.key, "", f), e.lo, e.hi);

  // Sets every entry of itemFlags, including the two guard flags that inflictAilment reads.
  if (readInt("PlayerData", kDbgAllItems, "", f) == 1)
    for (int32_t& flag : progress.itemFlags) flag = 1;
  // These three decide their flag either way, so they override the all-items switch.
  progress.itemFlags[kItemJumpUp] = readInt("PlayerData", kDbgJumpUp, "", f) == 1 ? 1 : 0;
  // Written whatever the value, so anything but 1 clears the flag even after the all-items switch.
  progress.itemFlags[kItemDoubleJump] = readInt("PlayerData", kDbgDoubleJump, "", f) == 1 ? 1 : 0;
  progress.itemFlags[kItemAirDash] = readInt("PlayerData", kDbgAirDash, "", f) == 1 ? 1 : 0;
  // Unlike the three movement flags, the map pieces and boss flags are only ever set here, never
  // cleared.
  if (readInt("PlayerData", kDbgMapPieces, "", f) == 1)
    for (int32_t& piece : progress.mapPieces) piece = 1;
  // Only the first five boss flags are set; the later ones keep their values.
  if (readInt("PlayerData", kDbgBosses, "", f) == 1)
    for (int i = 0; i <= 4; ++i) progress.bossFlags[i] = 1;

  // Dash, sword and boss flag 0 are forced on after every switch, so no key in the file can turn
  // them off.
  progress.itemFlags[kItemDash] = 1;
  progress.itemFlags[kItemSword] = 1;
  progress.bossFlags[0] = 1;
  return 1;
}
