// config.ini, debug.ini and the volume operation. Keys and section names are CP932 in the files.
#include "app/settings.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "app/input.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/text_buffer.h"
#include "platform/platform.h"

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
// Not a setting the window shows: set once the opening has been seen to its end.
const char* const kKeyOpeningSeen = "\x83\x49\x81\x5B\x83\x76\x83\x6A\x83\x93\x83\x4F\x8A\xF9\x93\xC7";  // オープニング既読
int32_t openingSeenFlag = 0;

// A number outside [lo, hi] is refused: the key's default applies instead.
int32_t readInRange(const char* section, const char* key, const char* def, const char* path, int32_t lo,
                    int32_t hi) {
  const int32_t v = readInt(section, key, def, path);
  return v >= lo && v <= hi ? v : leadingInt(def);
}

int32_t readButton(const char* key, const char* def, const char* path) {
  return readInRange("Config", key, def, path, 0, 9);
}

}  // namespace

int32_t readInt(const char* section, const char* key, const char* def, const char* path) {
  char buf[256] = {};
  plat::getProfileString(section, key, def, buf, sizeof buf, path);
  return leadingInt(buf);
}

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
  openingSeenFlag = 0;
  input.mapping = ButtonMapping{};
}

void readConfig() {
  // The player's own copy first (in the user's folder for a read-only pack), else the pack's.
  TextBuffer path = savePath("\\save\\config.ini");
  if (!fileExists(path)) path = dataPath("\\save\\config.ini");
  if (!fileExists(path)) return;
  const char* f = path.c_str();
  const char* s = "Config";
  ButtonMapping& m = input.mapping;
  settings.windowed = readInt(s, kKeyScreenMode, "0", f) == 1 ? 0 : 1;
  // Values outside the rules' ranges: the volume is held to 0..100, a method or button number
  // outside its range falls back to its default, the 3D switch is 1 or 0.
  settings.bgmVolume = std::clamp(readInt(s, kKeyVolume, "80", f), 0, 100);
  settings.shotChangeMethod = readInRange(s, kKeyShotChangeMethod, "0", f, 0, 2);
  m.decide = readButton(kKeyDecide, "1", f);
  m.cancel = readButton(kKeyCancel, "2", f);
  m.jump = readButton(kKeyJump, "2", f);
  m.shot = readButton(kKeyShot, "3", f);
  m.shotChange = readButton(kKeyShotChange, "0", f);
  m.sword = readButton(kKeySword, "1", f);
  m.dash = readButton(kKeyDash, "4", f);
  m.holdDown = readButton(kKeyHoldDown, "6", f);
  m.status = readButton(kKeyStatus, "8", f);
  settings.noHardware3D = readInt(s, kKeyNoHardware3D, "0", f) == 1 ? 1 : 0;
  openingSeenFlag = readInt(s, kKeyOpeningSeen, "0", f) == 1 ? 1 : 0;
}

int32_t openingSeen() { return openingSeenFlag; }

void rememberOpeningSeen() {
  if (openingSeenFlag == 1) return;
  openingSeenFlag = 1;
  // The other keys stay as they are. Without a file of the player's own yet, the settings in use
  // are written first, so the new file does not hide the pack's settings behind defaults.
  TextBuffer path = savePath("\\save\\config.ini");
  if (!fileExists(path) && writeConfig() != 1) return;
  plat::writeProfileString("Config", kKeyOpeningSeen, "1", path.c_str());
}

int writeConfig() {
  TextBuffer path = savePath("\\save\\config.ini");
  plat::makeDirectory(savePath("\\save").c_str());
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
  // One replacement of the file: a failed or interrupted write leaves every old value in place.
  constexpr int n = sizeof entries / sizeof entries[0];
  char texts[n][16];
  const char* keys[n];
  const char* values[n];
  for (int i = 0; i < n; ++i) {
    std::snprintf(texts[i], sizeof texts[i], "%d", static_cast<int>(entries[i].value));
    keys[i] = entries[i].key;
    values[i] = texts[i];
  }
  return plat::writeProfileStrings("Config", keys, values, n, path.c_str());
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
