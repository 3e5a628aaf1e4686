// Where the game writes its settings: beside a writable data folder (portable), else in the
// user's data folder, which is then read first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/input.h"
#include "app/settings.h"
#include "app/text_buffer.h"
#include "platform/user_folders.h"
#include "save/save_file.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

namespace fs = std::filesystem;
using apptest::writeIni;

// Points XDG_DATA_HOME at dir/xdg so the user data folder lands inside the scratch directory. It
// also seeds the data folder's save/config.ini with a volume of 40, so a test can tell which file
// a read came from.
class SaveFolder : public apptest::HeadlessApp {
 protected:
  // The caller's XDG_DATA_HOME, kept for TearDown; empty here means it was unset before the test.
  std::string oldXdg;
  void SetUp() override {
    HeadlessApp::SetUp();
    if (const char* x = std::getenv("XDG_DATA_HOME")) oldXdg = x;
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    fs::create_directories(dir / "save");
    writeIni(dir / "save" / "config.ini", "[Config]\nBGMボリューム=40\n");
  }
  void TearDown() override {
    // Clearing the hook first stops a read-only stub set by one test from reaching the next.
    plat::detail::setFolderWritableHook(nullptr);
    if (oldXdg.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    HeadlessApp::TearDown();
  }
};

// Hook stub that calls every folder unwritable, which sends settings and saves to the user folder.
int readOnly(const char*) { return 0; }

TEST_F(SaveFolder, AWritableDataFolderKeepsItsSettingsBesideTheData) {
  readConfig();
  EXPECT_EQ(settings.bgmVolume, 40);
  settings.bgmVolume = 70;
  writeConfig();
  EXPECT_TRUE(fs::exists(dir / "save" / "config.ini"));
  // With a writable data folder nothing is created under the user folder.
  EXPECT_FALSE(fs::exists(dir / "xdg" / "lumi" / "save" / "config.ini"));
}

TEST_F(SaveFolder, AReadOnlyDataFolderWritesToTheUserFolderAndReadsItFirst) {
  plat::detail::setFolderWritableHook(readOnly);
  readConfig();  // nothing of the player's yet: the pack's settings
  EXPECT_EQ(settings.bgmVolume, 40);
  settings.bgmVolume = 70;
  writeConfig();
  // ASSERT rather than EXPECT, because the read-back below only means something if the user file
  // exists.
  ASSERT_TRUE(fs::exists(dir / "xdg" / "lumi" / "save" / "config.ini"));
  // Zeroing first means the 70 read back can only come from the user file, which is read before
  // the pack's 40.
  settings.bgmVolume = 0;
  readConfig();
  EXPECT_EQ(settings.bgmVolume, 70);
}

TEST_F(SaveFolder, SavesFollowTheSettingsAndOnlyTheThreeSlotsHaveFiles) {
  plat::detail::setFolderWritableHook(readOnly);
  progress = GameProgress{};
  progress.currentMapName.assign("Practice_1-1");
  progress.coins = 321;
  ASSERT_EQ(saveGame(2), 1);
  EXPECT_TRUE(fs::exists(dir / "xdg" / "lumi" / "save" / "SaveData02.sav"));
  EXPECT_FALSE(fs::exists(dir / "save" / "SaveData02.sav"));
  progress.coins = 0;
  ASSERT_EQ(loadGame(2), 1);
  EXPECT_EQ(progress.coins, 321);
  // kNoSaveSlot and slots 0, 4 and 10 are refused on both save and load.
  for (int32_t slot : {kNoSaveSlot, 0, 4, 10}) {
    EXPECT_EQ(saveGame(slot), 0) << slot;
    EXPECT_EQ(loadGame(slot), 0) << slot;
  }
  // Exactly one entry, SaveData02.sav: the refused slots created no files.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "xdg" / "lumi" / "save"), {}), 1);
}

}  // namespace
