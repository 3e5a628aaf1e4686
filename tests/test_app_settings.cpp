// config.ini and debug.ini reading, writing config.ini, and the volume scale reaching the sounds.
#include <gtest/gtest.h>

#include <climits>

#include "app/core.h"
#include "player/developer_start.h"
#include "app/settings.h"
#include "state/progress.h"
#include "screens/new_game.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
using apptest::writeFile;
namespace fs = std::filesystem;
using apptest::writeIni;

// The nine button numbers copied in ButtonMapping field order, so they can be compared by index.
struct Mapping9 {
  int32_t v[9];
};
Mapping9 mapping() {
  const ButtonMapping& m = input.mapping;
  return {{m.decide, m.cancel, m.jump, m.shot, m.shotChange, m.sword, m.dash, m.holdDown, m.status}};
}
// Compares against want in order. want must hold at most nine numbers; a shorter list checks only
// the first buttons.
void expectMapping(std::initializer_list<int32_t> want, const char* what) {
  Mapping9 got = mapping();
  int i = 0;
  for (int32_t w : want) {
    EXPECT_EQ(got.v[i], w) << what << ", button " << i;
    ++i;
  }
}

// Leading blanks and one sign are taken and parsing stops at the first non-digit. No digits,
// including a blank after the sign as in "- 3", gives 0. Values past the int range clamp, so
// "99999999999" gives INT_MAX.
TEST(LeadingInt, ConvertsLikeTheStandardRule) {
  struct Case {
    const char* text;
    int32_t want;
  } cases[] = {
      {"42", 42},       {"  42abc", 42}, {"\t-7", -7},   {"+5", 5},          {"x5", 0},
      {"", 0},          {"-", 0},        {"- 3", 0},     {"007", 7},         {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},         {"1.9", 1},     {"\xef\xbc\x91", 0},  // full-width digit
  };
  for (const Case& c : cases) EXPECT_EQ(leadingInt(c.text), c.want) << "'" << c.text << "'";
}

class AppConfigFile : public HeadlessApp {};

// With no file the built-ins hold. The mapping {0,1,0,1,2,3,4,5,6} differs from what an empty
// section gives.
TEST_F(AppConfigFile, MissingFileKeepsTheBuiltIns) {
  readConfig();
  EXPECT_EQ(settings.windowed, 1);
  EXPECT_EQ(settings.bgmVolume, 0);
  EXPECT_EQ(settings.shotChangeMethod, 0);
  EXPECT_EQ(settings.noHardware3D, 0);
  expectMapping({0, 1, 0, 1, 2, 3, 4, 5, 6}, "built-in");
  EXPECT_FALSE(fs::exists(dir / "save" / "config.ini"));  // reading never creates it
}

// A [Config] section without keys still changes things: volume 80 and mapping {1,2,2,3,0,1,4,6,8}.
TEST_F(AppConfigFile, EmptySectionGivesTheDefaults) {
  writeIni(dir / "save" / "config.ini", "[Config]\n");
  settings.windowed = 0;  // the reader decides the mode either way
  readConfig();
  EXPECT_EQ(settings.windowed, 1);
  EXPECT_EQ(settings.bgmVolume, 80);
  EXPECT_EQ(settings.shotChangeMethod, 0);
  EXPECT_EQ(settings.noHardware3D, 0);
  expectMapping({1, 2, 2, 3, 0, 1, 4, 6, 8}, "empty section");
}

// Only a leading integer of 1 picks full screen (windowed 0). So " 1 full" is full screen, while
// 2, 0, -1 and "full" stay windowed.
TEST_F(AppConfigFile, ScreenModeAndGarbageValues) {
  struct Case {
    const char* mode;
    int32_t windowed;
  } modes[] = {{"1", 0}, {"2", 1}, {"0", 1}, {" 1 full", 0}, {"full", 1}, {"-1", 1}};
  for (const Case& c : modes) {
    writeIni(dir / "save" / "config.ini", std::string("[Config]\nスクリーンモード=") + c.mode + "\n");
    readConfig();
    EXPECT_EQ(settings.windowed, c.windowed) << c.mode;
  }

  // "abc" and an empty value read as 0, which is a usable button. "9x", "+4" and " 6" give 9, 4
  // and 6, and " 55 dB" gives a volume of 55.
  writeIni(dir / "save" / "config.ini",
           "[config]\n"  // section and key names are case-insensitive
           "bgmボリューム= 55 dB\nショットチェンジ方法=2\n決定=abc\nキャンセル=7\nジャンプ=-3\nショット=12\n"
           "ショットチェンジ=9x\nマジックソード=\nダッシュ=+4\n下方向ホールド=5\nステータス表示= 6\n"
           "3Dアクセラレータを使用しない=1\n");
  readConfig();
  EXPECT_EQ(settings.bgmVolume, 55);
  EXPECT_EQ(settings.shotChangeMethod, 2);
  EXPECT_EQ(settings.noHardware3D, 1);
  expectMapping({0, 7, 2, 3, 9, 0, 4, 5, 6}, "garbage");  // -3 and 12 are no buttons: their defaults
}

TEST_F(AppConfigFile, WriteKeepsKeyOrderAndReadsBack) {
  settings.windowed = 0;
  settings.bgmVolume = 35;
  settings.shotChangeMethod = 1;
  settings.noHardware3D = 1;
  // Nine distinct numbers, so a value written under the wrong key shows up as a mismatch.
  input.mapping = ButtonMapping{9, 8, 7, 6, 5, 4, 3, 2, 1};
  fs::create_directories(dir / "save");
  writeConfig();

  std::ifstream in(dir / "save" / "config.ini", std::ios::binary);
  // The file is stored as CP932 and is converted to UTF-8 before searching for the keys.
  std::string text = plat::cp932ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  const char* order[] = {"スクリーンモード=1", "BGMボリューム=35", "ショットチェンジ方法=1", "決定=9",
                         "キャンセル=8", "ジャンプ=7", "ショット=6", "ショットチェンジ=5", "マジックソード=4",
                         "ダッシュ=3", "下方向ホールド=2", "ステータス表示=1", "3Dアクセラレータを使用しない=1"};
  // Each search starts just past the last match, so the entries must appear in this order.
  // windowed 0 is written as screen mode 1, the value the reader takes as full screen.
  size_t at = 0;
  for (const char* entry : order) {
    size_t found = text.find(entry, at);
    ASSERT_NE(found, std::string::npos) << entry << " after offset " << at << " in\n" << text;
    at = found + 1;
  }

  // Resetting first means the values checked below come from the file, not from the assignments
  // above.
  resetSettings();
  readConfig();
  EXPECT_EQ(settings.windowed, 0);
  EXPECT_EQ(settings.bgmVolume, 35);
  EXPECT_EQ(settings.shotChangeMethod, 1);
  EXPECT_EQ(settings.noHardware3D, 1);
  expectMapping({9, 8, 7, 6, 5, 4, 3, 2, 1}, "read back");
}

// Scene and slot are set to known values so a test can see whether readDebugIni changed them.
class AppDebugIni : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    startNewGame();
    core.scene = TitleMenu;
    core.currentSaveSlot = 0;
  }
};

// "0", an empty value and "no" all turn the file off. readDebugIni then returns 0 and applies
// nothing, even though a PlayerData section is present.
TEST_F(AppDebugIni, MissingFileOrUseKeyZeroAppliesNothing) {
  const int32_t level = progress.level;
  EXPECT_EQ(readDebugIni(), 0);
  for (const char* use : {"0", "", "no"}) {
    writeIni(dir / "debug.ini", std::string("[DebugUse]\ndebug.iniを使用するか=") + use +
                                    "\n[PlayerData]\nレベル=50\n全アイテムON=1\n");
    EXPECT_EQ(readDebugIni(), 0) << use;
    EXPECT_EQ(progress.level, level);
    EXPECT_EQ(progress.itemFlags[4], 0);
    EXPECT_EQ(core.scene, TitleMenu);
    EXPECT_EQ(core.currentSaveSlot, 0);
  }
}

// All keys turned on at once. Item flags 4 and 7 end up set though no key here names them, flag 6
// comes with the double-jump key, and boss flags 0 to 4 are set.
TEST_F(AppDebugIni, EveryKeyAndTheAlwaysAppliedEffects) {
  writeIni(dir / "debug.ini",
           "[DebugUse]\ndebug.iniを使用するか=1\nDEMOプレイするか=1\n"
           "[MapData]\nマップファイル=Slime_2-3\nX座標=10\nY座標=20\n"
           "[PlayerData]\nレベル=12\nライフポイント=300\nマジックポイント=150\nディフェンスLV=2\n"
           "チャージショットLV=5\nマジック自然回復LV=3\nガトリングショットLV=4\nストームショットLV=6\n"
           "ウェイブショットLV=7\nブラストショットLV=8\nグラヴィティショットLV=9\n所持コイン数=1234\n"
           "所持鍵数=11\nマップピース開放ON=1\nボスフラグON=1\nダブルジャンプON=1\n");
  EXPECT_EQ(readDebugIni(), 1);
  EXPECT_EQ(player.demoPlay, 1);
  EXPECT_STREQ(progress.currentMapName.c_str(), "Slime_2-3");
  EXPECT_EQ(progress.playerX, 10);  // tiles: start-up turns them into pixels
  EXPECT_EQ(progress.playerY, 20);
  // Each entry pairs the value read back with the one the ini asked for. Charge is shotLevel[5],
  // and gatling to gravity are shotLevel[0] to [4].
  struct Entry {
    const char* name;
    int32_t got, want;
  } entries[] = {
      {"level", progress.level, 12},          {"maxLife", progress.maxLife, 300},
      {"maxMagic", progress.maxMagic, 150},   {"defenseLevel", progress.defenseLevel, 2},
      {"charge", progress.shotLevel[5], 5},   {"magicRecoveryLevel", progress.magicRecoveryLevel, 3},
      {"gatling", progress.shotLevel[0], 4},  {"storm", progress.shotLevel[1], 6},
      {"wave", progress.shotLevel[2], 7},     {"blast", progress.shotLevel[3], 8},
      {"gravity", progress.shotLevel[4], 9},  {"coins", progress.coins, 1234},
      {"keys", progress.keys, 11},
  };
  for (const Entry& f : entries) EXPECT_EQ(f.got, f.want) << f.name;
  // ASSERT stops at the first unset piece instead of reporting up to 200 failures.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(progress.mapPieces[i], 1) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(progress.bossFlags[i], i <= 4 ? 1 : 0) << i;
  for (int i = 0; i < 24; ++i)
    EXPECT_EQ(progress.itemFlags[i], (i == 4 || i == 6 || i == 7) ? 1 : 0) << "itemFlags " << i;
}

// The all-items switch sets every one of the 24 item flags except 5, 6 and 20. Those three follow
// their own keys and are 0 when the key is missing. Only the value 1 turns one on: ジャンプアップON=2
// leaves flag 5 at 0.
TEST_F(AppDebugIni, AllItemsAndTheThreeOverrides) {
  struct Case {
    const char* extra;
    int32_t jumpUp, doubleJump, airDash;
  } cases[] = {
      {"", 0, 0, 0},  // the three switches turn their flags off when missing
      {"ジャンプアップON=1\n", 1, 0, 0},
      {"ジャンプアップON=1\nダブルジャンプON=1\nエアダッシュON=1\n", 1, 1, 1},
      {"ジャンプアップON=2\nエアダッシュON=1\n", 0, 0, 1},
  };
  for (const Case& c : cases) {
    // A new game for each case, so flags from the previous case never carry over.
    startNewGame();
    writeIni(dir / "debug.ini", std::string("[DebugUse]\ndebug.iniを使用するか=1\n[PlayerData]\n全アイテムON=1\n") +
                                    c.extra);
    ASSERT_EQ(readDebugIni(), 1);
    for (int i = 0; i < 24; ++i) {
      int32_t want = i == 5 ? c.jumpUp : i == 6 ? c.doubleJump : i == 20 ? c.airDash : 1;
      EXPECT_EQ(progress.itemFlags[i], want) << c.extra << " itemFlags " << i;
    }
    EXPECT_EQ(progress.bossFlags[0], 1);
    EXPECT_EQ(progress.bossFlags[1], 0);
  }
}

class AppVolume : public HeadlessApp {};

TEST_F(AppVolume, ScaleReachesTheCatalogueSounds) {
  // Any readable file loads without a sound device; the bytes need not be audio.
  const char* stems[] = {"se_ok", "se_cansel", "se_select", "se_shot01", "se_levelup", "se_shopopen"};
  fs::create_directories(dir / "sound");
  for (const char* s : stems) writeFile(dir / "sound" / (std::string(s) + ".wav"), apptest::tinySound());
  // Loading after the files are written; a handle above 0 means the file loaded.
  loadCatalogue();
  ASSERT_GT(res.se_ok, 0);
  ASSERT_GT(res.se_shopopen, 0);
  EXPECT_EQ(res.se_jump01, -1);  // missing files leave failure handles

  struct Case {
    int v, want;
  } cases[] = {{1, 2}, {80, 204}, {100, 255}, {0, 0}, {50, 127}, {99, 252}};
  for (const Case& c : cases) {
    EXPECT_EQ(volumeTo255(c.v), c.want);
    applyVolume(c.v, kVolumeAll);
    EXPECT_EQ(plat::soundVolume(res.se_ok), c.want) << c.v;
    EXPECT_EQ(plat::soundVolume(res.se_levelup), c.want) << c.v;
    EXPECT_EQ(plat::soundVolume(res.se_shopopen), c.want) << c.v;
  }

  // Everything is silenced first, so the sounds the menu scope leaves alone stay visibly at 0.
  applyVolume(0, kVolumeAll);
  applyVolume(80, kVolumeMenu);  // the settings screen: only the three menu sounds
  EXPECT_EQ(plat::soundVolume(res.se_ok), 204);
  EXPECT_EQ(plat::soundVolume(res.se_cansel), 204);
  EXPECT_EQ(plat::soundVolume(res.se_select), 204);
  EXPECT_EQ(plat::soundVolume(res.se_shot01), 0);
  EXPECT_EQ(plat::soundVolume(res.se_levelup), 0);

  // The running track follows either scope.
  writeFile(dir / "sound" / "BGM_Main.mp3", apptest::tinySound());
  // A BGM volume of 10 scales to 25, and the menu-scope call below still moves the track to 255.
  settings.bgmVolume = 10;
  playMusic(0, "BGM_Main.mp3");
  ASSERT_GT(music.musicHandle, 0);
  EXPECT_EQ(plat::soundVolume(music.musicHandle), 25);
  applyVolume(100, kVolumeMenu);
  EXPECT_EQ(plat::soundVolume(music.musicHandle), 255);
}

}  // namespace
