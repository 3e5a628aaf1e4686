// The opening and ending stories: how their pages turn, where the opening ends, and the cleared
// game's save at the end of the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "save/save_file.h"
#include "screens/ending.h"
#include "screens/new_game.h"
#include "screens/opening.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "test_app_support.h"

namespace {

namespace fs = std::filesystem;
using apptest::scriptPads;

// A scratch data folder that sees the pack's pictures, rooms and scripts, with a save folder of
// its own.
class Story : public apptest::HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    for (const char* sub : {"data", "map", "text", "sound"})
      fs::create_directory_symlink(fs::path(LUMI_PACK_DIR) / sub, dir / sub);
    fs::create_directories(dir / "save");
    startNewGame();
    resetTitle();
  }
  void TearDown() override {
    resetTitle();
    HeadlessApp::TearDown();
  }
  void frame(void (*scene)(), int decide) {
    input.act = ActionState{};
    input.act.actDecide = decide;
    scene();
  }
};

TEST_F(Story, OpeningTurnsOnEveryDecideAndItsLastPageEntersTheFirstRoom) {
  progress.life = 3;
  core.scene = Opening;
  title.scenePictures[0] = plat::loadImage(dataPath("\\data\\bg_opening1-2.png").c_str());
  ASSERT_GT(title.scenePictures[0], 0);
  for (int page = 1; page <= kOpeningPages; ++page) {
    for (int i = 0; i < 3; ++i) frame(openingFrame, 0);
    EXPECT_EQ(title.scrollNear, page - 1) << "a page waits for decide";
    frame(openingFrame, 1);  // no minimum time: the page's first decide turns it
    EXPECT_EQ(title.scrollNear, page);
    if (page < kOpeningPages) {
      EXPECT_EQ(core.scene, Opening);
      EXPECT_GT(title.scenePictures[0], 0) << "page " << page + 1 << "'s second picture";
    }
  }
  EXPECT_EQ(core.scene, Field);
  EXPECT_EQ(progress.currentMapName, "Practice_1-1");
  EXPECT_EQ(progress.playerX, 128);
  EXPECT_EQ(progress.playerY, 352);
  EXPECT_EQ(progress.life, progress.maxLife);
}

TEST_F(Story, EndingPagesTurnByDecideAfter40FramesOrBy301FramesOfTime) {
  core.scene = Ending;
  title.scenePictures[0] = plat::loadImage(dataPath("\\data\\bg_ending_01.png").c_str());
  // Decide pressed on every frame: the player's pages still show for 41 frames, the timed ones
  // take no notice of it.
  int framesShown[kEndingRecordsPage] = {};
  for (int guard = 0; guard < 3000 && title.scrollFar < kEndingRecordsPage; ++guard) {
    const int page = title.scrollFar;
    frame(endingFrame, 1);
    ++framesShown[page];
  }
  const int want[kEndingRecordsPage] = {41, 41, 301, 301, 301, 301, 301, 41};
  for (int page = 0; page < kEndingRecordsPage; ++page) EXPECT_EQ(framesShown[page], want[page]) << "page " << page;
  EXPECT_EQ(title.scrollFar, kEndingRecordsPage);
  EXPECT_EQ(title.scrollNear, 0);

  // Without decide a player's page waits for good; its timer stops at 9999.
  title.scrollFar = 7;
  title.scrollNear = 9990;
  for (int i = 0; i < 50; ++i) frame(endingFrame, 0);
  EXPECT_EQ(title.scrollFar, 7);
  EXPECT_EQ(title.scrollNear, kEndingTimerCap);
  frame(endingFrame, 1);
  EXPECT_EQ(title.scrollFar, kEndingRecordsPage) << "a long-waiting page turns on the next decide";
}

TEST_F(Story, EndingSavesTheClearedGameAtHomeThenReturnsToTheTitle) {
  const uint32_t z = 0x10;  // button 0, decide
  const struct {
    int32_t slot;
    bool saved;
  } cases[] = {{2, true}, {kNoSaveSlot, false}};  // a developer start saves nothing but still ends
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    fs::remove_all(dir / "save");
    fs::create_directories(dir / "save");
    startNewGame();
    progress.currentMapName.assign("Relic_1-5");
    progress.life = 5;
    progress.magic = 1;
    progress.progressFlags[kProgressGameCleared] = 1;
    core.currentSaveSlot = c.slot;
    core.scene = Ending;
    title.scrollFar = kEndingRecordsPage;
    title.scrollNear = kEndingDecideAfter;
    title.scenePictures[0] = plat::loadImage(dataPath("\\data\\bg_score.png").c_str());
    std::vector<uint32_t> pads;
    for (int i = 0; i < 40; ++i) pads.push_back(i % 2 ? z : 0);  // the notice waits for a press
    scriptPads(pads);
    frame(endingFrame, 1);

    EXPECT_EQ(core.scene, TitleMenu);
    EXPECT_EQ(fs::exists(dir / "save" / "SaveData02.sav"), c.saved);
    if (!c.saved) continue;
    ASSERT_EQ(loadGame(2), 1);
    EXPECT_EQ(progress.currentMapName, "Home_1-1");
    EXPECT_EQ(progress.playerX, kClearX);
    EXPECT_EQ(progress.playerY, kClearY);
    EXPECT_EQ(progress.life, progress.maxLife);
    EXPECT_EQ(progress.magic, progress.maxMagic);
    EXPECT_EQ(progress.progressFlags[kProgressGameCleared], 1);
  }
}

}  // namespace
