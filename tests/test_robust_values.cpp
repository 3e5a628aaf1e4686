// Numbers a player can put in config.ini, debug.ini and a save land in the rules' ranges at the
// reader, so nothing later (volume scale, tiles to pixels, HUD and reward sums) can overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/core.h"
#include "app/settings.h"
#include "items/boxes.h"
#include "player/developer_start.h"
#include "player/progression.h"
#include "save/save_file.h"
#include "screens/hud.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
using apptest::writeIni;

class RobustConfig : public HeadlessApp {};

TEST_F(RobustConfig, OutOfRangeNumbersClampOrFallBack) {
  struct Case {
    const char* key;
    const char* text;
    int32_t want;
    int32_t* field;
  } cases[] = {
      {"BGMボリューム", "2147483647", 100, &settings.bgmVolume},
      {"BGMボリューム", "99999999999999999999", 100, &settings.bgmVolume},
      {"BGMボリューム", "-2147483648", 0, &settings.bgmVolume},
      {"BGMボリューム", "101", 100, &settings.bgmVolume},
      {"BGMボリューム", "100", 100, &settings.bgmVolume},
      {"ショットチェンジ方法", "3", 0, &settings.shotChangeMethod},
      {"ショットチェンジ方法", "-1", 0, &settings.shotChangeMethod},
      {"ショットチェンジ方法", "2", 2, &settings.shotChangeMethod},
      {"決定", "10", 1, &input.mapping.decide},
      {"決定", "-2147483648", 1, &input.mapping.decide},
      {"決定", "9", 9, &input.mapping.decide},
      {"ステータス表示", "2147483647", 8, &input.mapping.status},
      {"ステータス表示", "0", 0, &input.mapping.status},
      {"3Dアクセラレータを使用しない", "2147483647", 0, &settings.noHardware3D},
  };
  for (const Case& c : cases) {
    resetSettings();
    writeIni(dir / "save" / "config.ini", std::string("[Config]\n") + c.key + "=" + c.text + "\n");
    readConfig();
    EXPECT_EQ(*c.field, c.want) << c.key << "=" << c.text;
    // The volume scale must stay defined for whatever was read.
    EXPECT_GE(volumeTo255(settings.bgmVolume), 0);
    EXPECT_LE(volumeTo255(settings.bgmVolume), 255);
  }
}

class RobustDebugIni : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    startNewGame();
  }
};

TEST_F(RobustDebugIni, ExtremeValuesLandInTheRulesRanges) {
  struct Case {
    const char* section;
    const char* key;
    int32_t* field;
    int32_t atMax, atMin;  // read from 2147483647 and from -2147483648
  } cases[] = {
      {"MapData", "X座標", &progress.playerX, 77, 0},
      {"MapData", "Y座標", &progress.playerY, 47, 0},
      {"PlayerData", "レベル", &progress.level, 100, 0},
      {"PlayerData", "ライフポイント", &progress.maxLife, 999, 1},
      {"PlayerData", "マジックポイント", &progress.maxMagic, 999, 1},
      {"PlayerData", "ディフェンスLV", &progress.defenseLevel, 99, 0},
      {"PlayerData", "マジック自然回復LV", &progress.magicRecoveryLevel, 99, 0},
      {"PlayerData", "チャージショットLV", &progress.shotLevel[5], 99, 0},
      {"PlayerData", "グラヴィティショットLV", &progress.shotLevel[4], 99, 0},
      {"PlayerData", "所持コイン数", &progress.coins, 9999, 0},
      {"PlayerData", "所持鍵数", &progress.keys, 99, 0},
  };
  for (const Case& c : cases) {
    for (const char* text : {"2147483647", "-2147483648"}) {
      startNewGame();
      writeIni(dir / "debug.ini", std::string("[DebugUse]\ndebug.iniを使用するか=1\n[") + c.section + "]\n" +
                                      c.key + "=" + text + "\n");
      ASSERT_EQ(readDebugIni(), 1);
      EXPECT_EQ(*c.field, text[0] == '-' ? c.atMin : c.atMax) << c.key << "=" << text;
    }
  }
}

// The HUD adds its screen offsets to these numbers; with every field at its largest it draws
// without overflow (a sanitizer build stops here otherwise).
TEST_F(RobustDebugIni, HudDrawsTheLargestValues) {
  writeIni(dir / "debug.ini",
           "[DebugUse]\ndebug.iniを使用するか=1\n[PlayerData]\nレベル=2147483647\nライフポイント=2147483647\n"
           "マジックポイント=2147483647\n所持コイン数=2147483647\n所持鍵数=2147483647\n");
  ASSERT_EQ(readDebugIni(), 1);
  progress.life = progress.maxLife;
  progress.magic = progress.maxMagic;
  player.lifeTrail = progress.maxLife;
  resetHud();
  for (int menu = 0; menu <= 1; ++menu) {
    hud.hudInMenu = menu;
    drawHud();
  }
  EXPECT_EQ(progress.maxLife, 999);
}

class RobustSave : public HeadlessApp {};

// A save's check is a plain sum, so any numbers can be made to pass it: the loader keeps the file
// and holds each counter to its range.
TEST_F(RobustSave, ExtremeCountersAreHeldAtLoad) {
  constexpr int32_t kBig = std::numeric_limits<int32_t>::max(), kSmall = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t* field;
    int32_t atMax, atMin;
  } cases[] = {
      {&progress.level, 100, 1},          {&progress.experience, 99, 0},     {&progress.coins, 9999, 0},
      {&progress.keys, 9999, 0},          {&progress.maxLife, 9999, 1},      {&progress.maxMagic, 9999, 1},
      {&progress.defenseLevel, 9999, 0},  {&progress.magicRecoveryLevel, 9999, 0},
      {&progress.shotLevel[5], 9999, 0},  {&progress.playerX, 77 * 32, 0},  {&progress.playerY, 47 * 32, 0},
  };
  const auto saveAndLoad = [&] {
    if (saveGame(1) != 1) return -1;
    startNewGame();
    return loadGame(1);
  };
  for (const Case& c : cases) {
    for (const int32_t v : {kBig, kSmall}) {
      startNewGame();
      progress.currentMapName.assign("Practice_1-1");
      *c.field = v;
      ASSERT_EQ(saveAndLoad(), 1);
      EXPECT_EQ(*c.field, v == kBig ? c.atMax : c.atMin) << v;
    }
  }
  // Life and magic follow their maxima; a magic that is not a number counts as empty.
  for (const double m : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300}) {
    startNewGame();
    progress.currentMapName.assign("Practice_1-1");
    progress.maxLife = 200;
    progress.life = kBig;
    progress.magic = m;
    ASSERT_EQ(saveAndLoad(), 1);
    EXPECT_EQ(progress.life, 200);
    EXPECT_EQ(progress.magic, m > 0 ? double(progress.maxMagic) : 0.0) << m;
  }

  // Every counter at its top, then the rules' sums run on it (a sanitizer build stops on overflow).
  startNewGame();
  progress.currentMapName.assign("Practice_1-1");
  for (int32_t* f : {&progress.level, &progress.experience, &progress.coins, &progress.keys, &progress.maxLife,
                     &progress.maxMagic, &progress.magicRecoveryLevel, &progress.defenseLevel})
    *f = kBig;
  for (int32_t& v : progress.shotLevel) v = kBig;
  ASSERT_EQ(saveAndLoad(), 1);
  player.pendingCoins = 3;
  for (int i = 0; i < 3; ++i) countCoins();
  for (const int32_t code : {8, 13, 14, 15, 16, 17, 21}) applyBoxContents(code);
  applyDefeatRewards(kBig, -1);
  regenerateMagic();
  resetHud();
  drawHud();
  EXPECT_EQ(progress.coins, 9999);
  EXPECT_EQ(progress.maxLife, 9999 + 5);
}

}  // namespace
