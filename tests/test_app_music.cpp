// playMusic's two modes and the area loader's music change rule.
#include <gtest/gtest.h>

#include "app/core.h"
#include "app/music.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
using apptest::writeFile;
namespace fs = std::filesystem;

class AppMusic : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    settings.bgmVolume = 100;
  }
  void track(const char* name) { writeFile(dir / "sound" / name, apptest::tinySound()); }
  bool playing() { return plat::soundPlaying(music.musicHandle) == 1; }
};

TEST_F(AppMusic, PlayByNameFallsBackToMain) {
  struct Case {
    bool title, main;
    int mode;
    bool wantTrack;
  } cases[] = {
      {true, false, 0, true},    // the named track
      {false, true, 0, true},    // missing: BGM_Main.mp3 instead
      {false, false, 0, false},  // neither: a failed handle, silence
      {false, true, 1, false},   // area mode never falls back
  };
  for (const Case& c : cases) {
    fs::remove_all(dir / "sound");
    fs::create_directories(dir / "sound");
    if (c.title) track("BGM_Title.mp3");
    if (c.main) track("BGM_Main.mp3");
    music.areaMusicName.assign("BGM_Title.mp3");
    playMusic(c.mode, "BGM_Title.mp3");
    EXPECT_EQ(music.musicHandle > 0, c.wantTrack) << c.title << c.main << c.mode;
    EXPECT_EQ(playing(), c.wantTrack) << c.title << c.main << c.mode;
    stopMusic();
  }
}

TEST_F(AppMusic, AreaChangeRule) {
  track("A.mp3");
  track("B.mp3");
  track("BGM_Main.mp3");
  writeFile(dir / "outside.mp3", apptest::tinySound());  // beside sound/, never reachable from a room's name

  // Each step: the area's track name, whether the music was stopped by hand before it (so a
  // restart shows), the expected area name and whether a track plays afterwards.
  struct Step {
    const char* name;
    bool stopFirst;
    const char* wantName;
    bool wantPlaying;
  } steps[] = {
      {"A.mp3", false, "A.mp3", true},
      {"A.mp3", true, "A.mp3", false},  // same name: no restart
      {"B.mp3", true, "B.mp3", true},
      {"Missing.mp3", false, "BGM_Main.mp3", true},
      {"Other.mp3", true, "BGM_Main.mp3", false},  // falls back to the track already playing
      {"", false, "", false},                       // silent area
      {"A.mp3", false, "A.mp3", true},
      {"..\\outside.mp3", false, "BGM_Main.mp3", true},
  };
  int i = 0;
  for (const Step& s : steps) {
    if (s.stopFirst) plat::stopSound(music.musicHandle);
    changeAreaMusic(s.name);
    EXPECT_STREQ(music.areaMusicName.c_str(), s.wantName) << "step " << i;
    EXPECT_EQ(playing(), s.wantPlaying) << "step " << i;
    ++i;
  }
  changeAreaMusic("");
  EXPECT_EQ(music.musicHandle, -1);
}

TEST_F(AppMusic, LeavingAShopRestartsTheAreaTrack) {
  track("A.mp3");
  track("BGM_Shop.mp3");
  changeAreaMusic("A.mp3");
  playMusic(0, "BGM_Shop.mp3");
  plat::stopSound(music.musicHandle);
  playMusic(1, nullptr);  // mode 1 always reloads
  EXPECT_TRUE(playing());
  EXPECT_STREQ(music.areaMusicName.c_str(), "A.mp3");
}

TEST_F(AppMusic, TheTitleDoesNotCarryIntoTheNextGamesFirstRoom) {
  track("A.mp3");
  track("BGM_Title.mp3");
  changeAreaMusic("A.mp3");
  returnToTitle();
  plat::stopSound(music.musicHandle);  // so that only a fresh start of the area track plays
  changeAreaMusic("A.mp3");            // the next game starts in a room with the same track as before
  EXPECT_TRUE(playing());
  EXPECT_STREQ(music.areaMusicName.c_str(), "A.mp3");
}

TEST_F(AppMusic, VolumeZeroStillStartsTheTrack) {
  track("BGM_Title.mp3");
  settings.bgmVolume = 0;
  playMusic(0, "BGM_Title.mp3");
  EXPECT_TRUE(playing());
  EXPECT_EQ(plat::soundVolume(music.musicHandle), 0);
}

}  // namespace
