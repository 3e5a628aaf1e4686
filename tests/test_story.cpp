// The opening story: how its pages turn and where it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/input.h"
#include "screens/new_game.h"
#include "screens/opening.h"
#include "screens/title.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

namespace fs = std::filesystem;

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

}  // namespace
