// config.ini, debug.ini and the volume operation. Keys and section names are CP932 in the files.
#include "app/settings.h"

#include <climits>
#include <cstdio>

#include "app/core.h"
#include "app/input.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "player/progress.h"

Settings settings;

namespace {

// config.ini keys, in file order.
const char* const kKeyScreenMode = "\203X\203N\203\212\201[\203\223\203\202\201[\203h";  // スクリーンモード
const char* const kKeyVolume = "BGM\203{\203\212\203\205\201[\203\200";  // BGMボリューム
const char* const kKeyShotChangeMethod =
    "\203V\203\207\203b\203g\203`\203F\203\223\203W\225\373\226@";  // ショットチェンジ方法
const char* const kKeyDecide = "\214\210\222\350";                     // 決定
const char* const kKeyCancel = "\203L\203\203\203\223\203Z\203\213";   // キャンセル
const char* const kKeyJump = "\203W\203\203\203\223\203v";             // ジャンプ
const char* const kKeyShot = "\203V\203\207\203b\203g";                // ショット
const char* const kKeyShotChange = "\203V\203\207\203b\203g\203`\203F\203\223\203W";  // ショットチェンジ
const char* const kKeySword = "\203}\203W\203b\203N\203\\\201[\203h";  // マジックソード
const char* const kKeyDash = "\203_\203b\203V\203\205";                // ダッシュ
const char* const kKeyHoldDown = "\211\272\225\373\214\374\203z\201[\203\213\203h";  // 下方向ホールド
const char* const kKeyStatus = "\203X\203e\201[\203^\203X\225\\\216\246";  // ステータス表示
const char* const kKeyNoHardware3D =
    "3D\203A\203N\203Z\203\211\203\214\201[\203^\202\360\216g\227p\202\265\202\310\202\242";  // 3Dアクセラレータを使用しない

// debug.ini keys, in reading order.
const char* const kDbgUse = "debug.ini\202\360\216g\227p\202\267\202\351\202\251";  // debug.iniを使用するか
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

int32_t readInt(const char* section, const char* key, const char* def, const char* path) {
  char buf[256] = {};
  plat::getProfileString(section, key, def, buf, sizeof buf, path);
  return leadingInt(buf);
}

}  // namespace

int32_t leadingInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    if (v > static_cast<int64_t>(INT32_MAX) + 1) v = static_cast<int64_t>(INT32_MAX) + 1;  // saturate
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  return static_cast<int32_t>(v);
}

void resetSettings() {
  settings = Settings{};
  input.mapping = ButtonMapping{};
}

void readConfig() {
  TextBuffer path = dataPath("\\save\\config.ini");
  if (!fileExists(path)) return;
  const char* f = path.c_str();
  const char* s = "Config";
  ButtonMapping& m = input.mapping;
  settings.windowed = readInt(s, kKeyScreenMode, "0", f) == 1 ? 0 : 1;
  settings.bgmVolume = readInt(s, kKeyVolume, "80", f);
  settings.shotChangeMethod = readInt(s, kKeyShotChangeMethod, "0", f);
  m.decide = readInt(s, kKeyDecide, "1", f);
  m.cancel = readInt(s, kKeyCancel, "2", f);
  m.jump = readInt(s, kKeyJump, "2", f);
  m.shot = readInt(s, kKeyShot, "3", f);
  m.shotChange = readInt(s, kKeyShotChange, "0", f);
  m.sword = readInt(s, kKeySword, "1", f);
  m.dash = readInt(s, kKeyDash, "4", f);
  m.holdDown = readInt(s, kKeyHoldDown, "6", f);
  m.status = readInt(s, kKeyStatus, "8", f);
  settings.noHardware3D = readInt(s, kKeyNoHardware3D, "0", f);
}

void writeConfig() {
  TextBuffer path = dataPath("\\save\\config.ini");
  const ButtonMapping& m = input.mapping;
  const struct {
    const char* key;
    int32_t value;
  } entries[] = {
      {kKeyScreenMode, settings.windowed ? 0 : 1},
      {kKeyVolume, settings.bgmVolume},
      {kKeyShotChangeMethod, settings.shotChangeMethod},
      {kKeyDecide, m.decide},
      {kKeyCancel, m.cancel},
      {kKeyJump, m.jump},
      {kKeyShot, m.shot},
      {kKeyShotChange, m.shotChange},
      {kKeySword, m.sword},
      {kKeyDash, m.dash},
      {kKeyHoldDown, m.holdDown},
      {kKeyStatus, m.status},
      {kKeyNoHardware3D, settings.noHardware3D},
  };
  for (const auto& e : entries) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(e.value));
    plat::writeProfileString("Config", e.key, text, path.c_str());
  }
}

int readDebugIni() {
  TextBuffer path = dataPath("\\debug.ini");
  if (!fileExists(path)) return 0;
  const char* f = path.c_str();
  if (readInt("DebugUse", kDbgUse, "", f) == 0) return 0;

  if (readInt("DebugUse", kDbgDemo, "", f) == 1) player.demoPlay = 1;

  char name[256] = {};
  plat::getProfileString("MapData", kDbgMap, "", name, sizeof name, f);
  progress.currentMapName.assign(name);
  progress.playerX = readInt("MapData", kDbgX, "", f);
  progress.playerY = readInt("MapData", kDbgY, "", f);

  const struct {
    const char* key;
    int32_t* field;
  } levels[] = {
      {"\203\214\203x\203\213", &progress.level},                                   // レベル
      {"\203\211\203C\203t\203|\203C\203\223\203g", &progress.maxLife},            // ライフポイント
      {"\203}\203W\203b\203N\203|\203C\203\223\203g", &progress.maxMagic},         // マジックポイント
      {"\203f\203B\203t\203F\203\223\203XLV", &progress.defenseLevel},             // ディフェンスLV
      {"\203`\203\203\201[\203W\203V\203\207\203b\203gLV", &progress.chargeShotLevel()},  // チャージショットLV
      {"\203}\203W\203b\203N\216\251\221R\211\361\225\234LV", &progress.magicRecoveryLevel},  // マジック自然回復LV
      {"\203K\203g\203\212\203\223\203O\203V\203\207\203b\203gLV", &progress.gatlingShotLevel()},  // ガトリングショットLV
      {"\203X\203g\201[\203\200\203V\203\207\203b\203gLV", &progress.stormShotLevel()},  // ストームショットLV
      {"\203E\203F\203C\203u\203V\203\207\203b\203gLV", &progress.waveShotLevel()},  // ウェイブショットLV
      {"\203u\203\211\203X\203g\203V\203\207\203b\203gLV", &progress.blastShotLevel()},  // ブラストショットLV
      {"\203O\203\211\203\224\203B\203e\203B\203V\203\207\203b\203gLV",
       &progress.gravityShotLevel()},                                               // グラヴィティショットLV
      {"\217\212\216\235\203R\203C\203\223\220\224", &progress.coins},             // 所持コイン数
      {"\217\212\216\235\214\256\220\224", &progress.keys},                         // 所持鍵数
  };
  for (const auto& e : levels) *e.field = readInt("PlayerData", e.key, "", f);

  if (readInt("PlayerData", kDbgAllItems, "", f) == 1)
    for (int32_t& flag : progress.itemFlags) flag = 1;
  // These three decide their flag either way, so they override the all-items switch.
  progress.itemFlags[5] = readInt("PlayerData", kDbgJumpUp, "", f) == 1 ? 1 : 0;
  progress.itemFlags[6] = readInt("PlayerData", kDbgDoubleJump, "", f) == 1 ? 1 : 0;
  progress.itemFlags[20] = readInt("PlayerData", kDbgAirDash, "", f) == 1 ? 1 : 0;
  if (readInt("PlayerData", kDbgMapPieces, "", f) == 1)
    for (int32_t& piece : progress.mapPieces) piece = 1;
  if (readInt("PlayerData", kDbgBosses, "", f) == 1)
    for (int i = 0; i <= 4; ++i) progress.bossFlags[i] = 1;

  progress.itemFlags[4] = 1;
  progress.itemFlags[7] = 1;
  progress.bossFlags[0] = 1;
  core.currentSaveSlot = -1;  // a developer start is never saved
  core.scene = Field;
  return 1;
}

int volumeTo255(int v) { return v * 255 / 100; }

void applyVolume(int v, VolumeScope scope) {
  int vol = volumeTo255(v);
  if (music.musicHandle != -1) plat::setSoundVolume(music.musicHandle, vol);
  if (scope == kVolumeMenu) {
    plat::setSoundVolume(res.se_ok, vol);
    plat::setSoundVolume(res.se_cansel, vol);
    plat::setSoundVolume(res.se_select, vol);
    return;
  }
  for (int i = 0; i < kSoundCount; ++i) plat::setSoundVolume(*catalogueSound(i), vol);
}
