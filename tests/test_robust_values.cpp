// Numbers a player can put in config.ini and debug.ini land in the rules' ranges at the reader, so
// nothing later (volume scale, tiles to pixels, HUD sums) can overflow.
#include <gtest/gtest.h>

#include <string>

#include "app/core.h"
#include "app/settings.h"
#include "player/developer_start.h"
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

}  // namespace
