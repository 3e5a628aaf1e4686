// The settings window, the shot selection, the whole-map view and the records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/message_window.h"
#include "app/text_buffer.h"
#include "platform/internal.h"
#include "screens/config_screen.h"
#include "screens/new_game.h"
#include "screens/records.h"
#include "screens/shot_ring.h"
#include "screens/status_window.h"
#include "screens/title.h"
#include "screens/whole_map.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
namespace fs = std::filesystem;

// Expected texts are written in UTF-8 and passed through plat::utf8ToCp932, so they compare byte
// for byte with the strings the screens build.
std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

class MapScreens : public HeadlessApp {
 protected:
  // Each test starts from a new game and a default TitleState; the title is reset after
  // startNewGame, and only a screen-sized backdrop surface is added for the menu.
  void SetUp() override {
    HeadlessApp::SetUp();
    startNewGame();
    title = TitleState{};
    title.menuBackdrop = plat::createSurface(plat::kScreenW, plat::kScreenH);
  }
  void TearDown() override {
    // A fault hook set by one test is cleared here so it cannot reach the next test's file access.
    plat::detail::setFileFaultHook(nullptr);
    HeadlessApp::TearDown();
  }
  // One title frame of the settings window with this pad and these presses.
  void configFrame(uint32_t pad, int decide = 0, int cancel = 0) {
    input.padBits = int32_t(pad);
    // The action state is rebuilt every frame, so a decide or cancel lasts exactly one frame
    // unless the next call passes it again.
    input.act = ActionState{};
    input.act.actDecide = decide;
    input.act.actCancel = cancel;
    configStep();
  }
  // Opens the window and rests the cursor on a row (moving down from the top).
  void openOnRow(int row) {
    titleState() = kTitleSettings;
    // Sixteen idle frames let the window finish opening; sceneStep 1 is the open, interactive
    // step.
    for (int i = 0; i < 16; ++i) configFrame(0);
    ASSERT_EQ(title.sceneStep, 1);
    for (int r = 0; r < row; ++r) {
      configFrame(kPadDown);
      // One down press and eight idle frames cover a whole slide (the save test shows seven idle
      // frames are not enough).
      for (int i = 0; i < 8; ++i) configFrame(0);
    }
    ASSERT_EQ(title.dialogChoice, row);
    // Rows sit kConfigRowStep apart from kConfigCursorTop, so the cursor's Y must match the row
    // index exactly once the slide ends.
    ASSERT_EQ(title.dialogCursorY, kConfigCursorTop + kConfigRowStep * row);
  }
};

// ---- Settings window ----

TEST_F(MapScreens, VolumeSteps) {
  std::vector<int32_t> up, down;
  // Eight steps up from 80 are collected: below 5 and above 95 the step is 1, in between it is 5,
  // and 100 is the ceiling.
  for (int32_t v = 80; up.size() < 8; up.push_back(v = volumeStepUp(v))) {}
  EXPECT_EQ(up, (std::vector<int32_t>{85, 90, 95, 96, 97, 98, 99, 100}));
  EXPECT_EQ(volumeStepUp(100), 100);
  EXPECT_EQ(volumeStepUp(0), 1);
  EXPECT_EQ(volumeStepUp(4), 5);
  EXPECT_EQ(volumeStepUp(5), 10);
  // Stepping down from 100 to 0 mirrors the steps up, giving 28 values, and 0 is the floor.
  for (int32_t v = 100; v > 0; down.push_back(v = volumeStepDown(v))) {}
  EXPECT_EQ(down, (std::vector<int32_t>{99, 98, 97, 96, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30,
                                        25, 20, 15, 10, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(volumeStepDown(0), 0);
}

TEST_F(MapScreens, SettingsRowsEditInPlace) {
  openOnRow(kConfigVolume);
  settings.bgmVolume = 80;
  // Each decide on the volume row adds one step up: 80 → 85 → 90.
  configFrame(0, 1);
  configFrame(0, 1);
  EXPECT_EQ(settings.bgmVolume, 90);
  // Left and right step once per press; cancel is no volume key (it closes the window).
  configFrame(kPadLeft);
  // A direction held over two frames counts as one press, so 90 drops only to 85; the idle frame
  // releases it before right.
  configFrame(kPadLeft);
  EXPECT_EQ(settings.bgmVolume, 85);
  configFrame(0);
  configFrame(kPadRight);
  EXPECT_EQ(settings.bgmVolume, 90);
  EXPECT_EQ(configRowValue(kConfigVolume), "90");

  // The screen mode's line changes at once.
  title = TitleState{};
  openOnRow(kConfigScreenMode);
  settings.windowed = 1;
  EXPECT_EQ(configRowLabel(kConfigScreenMode), cp932("ウィンドウモード (再起動後適用)"));
  // Decide flips windowed from 1 to 0, and the label is rebuilt at once rather than after a
  // restart.
  configFrame(0, 1);
  EXPECT_EQ(settings.windowed, 0);
  EXPECT_EQ(configRowLabel(kConfigScreenMode), cp932("フルスクリーンモード (再起動後適用)"));

  title = TitleState{};
  openOnRow(kConfigShotMethod);
  settings.shotChangeMethod = 1;
  configFrame(0, 1);
  EXPECT_EQ(configRowValue(kConfigShotMethod), cp932("初代タイプ"));
  // From 1, two presses end on 0, so this row cycles through more than two values.
  configFrame(0, 1);
  EXPECT_EQ(settings.shotChangeMethod, 0);
}

TEST_F(MapScreens, DecideOnAButtonRowWaitsForTheButton) {
  const int jumpRow = kConfigFirstButton + 2;
  openOnRow(jumpRow);
  input.mapping.jump = 4;
  // The decide press puts the row into listening; the button held with it is not taken as the new
  // mapping.
  configFrame(0x10, 1);  // Z: listen
  EXPECT_EQ(input.mapping.jump, 4) << "the deciding press is not the new button";
  EXPECT_EQ(configRowValue(jumpRow), cp932("ボタンを押してください"));
  // Z is released before the new buttons, so the listening row sees a fresh press.
  configFrame(0);
  configFrame(0x40 | 0x2000);  // buttons 2 and 9: the highest wins
  EXPECT_EQ(input.mapping.jump, 9);
  EXPECT_EQ(configRowValue(jumpRow), "Space") << "the key, not a button number";
  EXPECT_EQ(input.mapping.decide, 0) << "only the row's own action changes";
  // Listening, X is a button like any other, not a cancel.
  configFrame(0);
  configFrame(0x10, 1);
  // While listening, a press that also carries cancel is assigned (jump becomes 1) instead of
  // closing the window.
  configFrame(0x20, 0, 1);
  EXPECT_EQ(input.mapping.jump, 1);
  EXPECT_EQ(title.sceneStep, 1) << "still open";
  // While the cursor slides no row acts.
  configFrame(kPadDown);
  // During the slide started by the down press, neither decide nor a button press changes any
  // mapping.
  configFrame(0x20, 1);
  configFrame(0x40);
  EXPECT_EQ(input.mapping.jump, 1);
  EXPECT_EQ(input.mapping.shot, 1);
}

TEST_F(MapScreens, CancelPutsBackWhatTheWindowChanged) {
  settings.bgmVolume = 50;
  settings.windowed = 1;
  input.mapping.dash = 4;
  openOnRow(kConfigVolume);
  configFrame(kPadRight);
  configFrame(0);
  EXPECT_EQ(settings.bgmVolume, 55);
  // The choice is set directly, with no slide, so decide acts on this row in the next frame.
  title.dialogChoice = kConfigScreenMode;
  configFrame(0, 1);
  EXPECT_EQ(settings.windowed, 0);
  title.dialogChoice = kConfigFirstButton + 6;  // dash
  configFrame(0, 1);
  configFrame(0x2000);
  EXPECT_EQ(input.mapping.dash, 9);
  // Cancel moves the window to its closing step; after the close, every value changed while it was
  // open is back to what it was on entry, and no config file is written.
  configFrame(0, 0, 1);
  EXPECT_EQ(title.sceneStep, 2) << "cancel closes the window";
  for (int i = 0; i < 16; ++i) configFrame(0);
  EXPECT_EQ(titleState(), kTitleMenu);
  EXPECT_EQ(settings.bgmVolume, 50);
  EXPECT_EQ(settings.windowed, 1);
  EXPECT_EQ(input.mapping.dash, 4);
  EXPECT_FALSE(fileExists(savePath("\\save\\config.ini"))) << "nothing written";
}

TEST_F(MapScreens, UpFromTheTopSlidesToSaveAndSavingWritesEveryKeyAndCloses) {
  openOnRow(0);
  // Up on row 0 wraps to the save row at the bottom; the slide needs the press frame plus eight
  // idle frames.
  configFrame(kPadUp);
  for (int i = 0; i < 7; ++i) configFrame(0);
  EXPECT_NE(title.dialogCursorY, kConfigCursorBottom) << "still sliding after 7 frames";
  configFrame(0);
  EXPECT_EQ(title.dialogCursorY, kConfigCursorBottom);
  EXPECT_EQ(title.dialogChoice, kConfigSave);

  // Values are changed directly, so the save must write what the settings hold at that moment, not
  // only rows that were edited.
  settings.bgmVolume = 35;
  input.mapping.status = 9;
  configFrame(0, 1);
  EXPECT_EQ(title.sceneStep, 2);
  for (int i = 0; i < 16; ++i) configFrame(0);
  EXPECT_EQ(titleState(), kTitleMenu);
  EXPECT_EQ(title.sceneStep, 0);

  // What was written comes back after a restart.
  resetSettings();
  readConfig();
  EXPECT_EQ(settings.bgmVolume, 35);
  EXPECT_EQ(input.mapping.status, 9);
}

// ---- Shot selection ----

struct SelectFrame {
  // One frame's input for the ring: the pad bits and the decide, cancel and shot-change flags.
  uint32_t pad;
  int decide, cancel, change;
};

class ShotSelection : public MapScreens {
 protected:
  void SetUp() override {
    MapScreens::SetUp();
    // The ring is opened from the field, and choosing or cancelling returns there.
    core.scene = Field;
  }
  void frame(const SelectFrame& f) {
    input.padBits = int32_t(f.pad);
    input.act = ActionState{};
    input.act.actDecide = f.decide;
    input.act.actCancel = f.cancel;
    input.act.actShotChange = f.change;
    shotSelectFrame();
  }
  void idle(int n) {
    for (int i = 0; i < n; ++i) frame({0, 0, 0, 0});
  }
};

TEST_F(ShotSelection, TheCursorWalksTheCross) {
  openShotRing();
  ASSERT_EQ(core.scene, ShotSelect);
  frame({kPadLeft, 0, 0, 0});
  // A direction held as the ring opens does nothing until it is released.
  EXPECT_EQ(shotSelect.moving, 0) << "a direction held as the ring opened waits for a release";
  idle(1);
  frame({kPadUp, 0, 0, 0});
  idle(6);
  // One step up moves the cursor from the centre's 216 to 152, which is 64 pixels.
  EXPECT_EQ(shotSelect.cursorY, 152);
  EXPECT_EQ(shotSelect.index, 3);
  frame({kPadDown, 0, 0, 0});
  idle(6);
  EXPECT_EQ(shotSelect.cursorY, 216);
  EXPECT_EQ(shotSelect.index, 0) << "back in the centre";
  // Holding left: one step per seven-frame slide, then it stays on the left place.
  for (int i = 0; i < 21; ++i) frame({kPadLeft, 0, 0, 0});
  EXPECT_EQ(shotSelect.cursorX, 232);
  EXPECT_EQ(shotSelect.index, 1);
  // From the left, up slides diagonally to the top.
  frame({kPadUp, 0, 0, 0});
  idle(6);
  EXPECT_EQ(shotSelect.cursorX, 296);
  EXPECT_EQ(shotSelect.cursorY, 152);
  EXPECT_EQ(shotSelect.index, 3);
}

TEST_F(ShotSelection, ChoosingAShot) {
  const struct {
    const char* what;
    // Storm's level decides what the left place gives: with level 1, choosing it sets kind 1; with
    // level 0 it gives gatling, kind 0.
    int storm;                        // storm's level
    std::vector<SelectFrame> frames;  // from the first frame after the ring opened
    int wantKind;
    bool wantLeft;
  } cases[] = {
      {"left and decide", 1, {{}, {kPadLeft, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {0, 1, 0, 0}}, 1, true},
      {"a shot not learned gives gatling", 0, {{}, {kPadLeft, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {0, 1, 0, 0}}, 0, true},
      {"cancel keeps the shot", 1, {{}, {kPadLeft, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {0, 0, 1, 0}}, 2, true},
      {"decide during the slide does nothing", 1, {{}, {kPadLeft, 0, 0, 0}, {0, 1, 0, 0}}, 2, false},
      {"the change button held from the field waits", 1,
       {{0, 0, 0, 1}, {kPadLeft, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1},
        {0, 0, 0, 1}, {0, 0, 0, 1}},
       2, false},
      {"released and pressed again, it selects", 1,
       {{0, 0, 0, 1}, {kPadLeft, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {0, 0, 0, 1}}, 1, true},
  };
  for (const auto& c : cases) {
    progress.shotLevel[1] = c.storm;
    // Each case starts from kind 2, so a case that changes nothing expects 2.
    player.shotKind = 2;
    openShotRing();
    for (const SelectFrame& f : c.frames) frame(f);
    EXPECT_EQ(player.shotKind, c.wantKind) << c.what;
    EXPECT_EQ(core.scene == Field, c.wantLeft) << c.what;
    if (c.wantLeft) {
      EXPECT_EQ(player.shotRingRequest, 0) << c.what;
    }
    // The scene is put back by hand, so the next case can open the ring again even when this one
    // left it open.
    core.scene = Field;
  }
}

// ---- Whole-map view ----

TEST_F(MapScreens, ZoomKeepsTheMiddleAndCyclesBack) {
  WholeMapState s{2, -100, -60, 0};
  // The numbers fit a view that keeps the grid's middle fixed: a 6x6 grid grows by 6×76 = 456
  // pixels per zoom level, so zooming from 2 to 3 shifts X by half of that (228), and Y by 6×47/2
  // = 141.
  cycleMapZoom(s, 6, 6);
  EXPECT_EQ(s.mapZoom, 3);
  EXPECT_EQ(s.mapViewX, -100 - 228);
  EXPECT_EQ(s.mapViewY, -60 - 141);
  cycleMapZoom(s, 6, 6);
  // Zoom wraps from 3 back to 1, so the view moves back by two levels: +456.
  EXPECT_EQ(s.mapZoom, 1);
  EXPECT_EQ(s.mapViewX, -100 - 228 + 456);
  cycleMapZoom(s, 6, 6);
  EXPECT_EQ(s.mapZoom, 2) << "three presses return to the starting zoom";
  EXPECT_EQ(s.mapViewX, -100 - 228 + 456 - 228);
}

TEST_F(MapScreens, TheGridIsHeldInTheViewOrCentred) {
  const struct {
    const char* what;
    // Rooms are 76×47 pixels per zoom level, and the view is 594×346: a 6x6 grid at zoom 3 is
    // 1368×846, so X is held between 594−1368 and 0.
    int32_t columns, rows, zoom, x, y, wantX, wantY;
  } cases[] = {
      {"Home at zoom 1 is centred both ways", 1, 2, 1, -500, 40, 259, 126},
      {"6x6 at zoom 3 cannot pass the left and top edges", 6, 6, 3, 30, 12, 0, 0},
      {"6x6 at zoom 3 cannot pass the right and bottom edges", 6, 6, 3, -2000, -2000, 594 - 1368, 346 - 846},
      {"6x6 at zoom 3 scrolls in between", 6, 6, 3, -300, -200, -300, -200},
      {"8 rooms wide at zoom 1 (608) are held, not centred", 8, 1, 1, -50, 5, -14, 149},
      {"7 rooms wide at zoom 1 (532) are centred", 7, 1, 1, -50, 5, 31, 149},
  };
  for (const auto& c : cases) {
    WholeMapState s{c.zoom, c.x, c.y, 0};
    clampMapView(s, c.columns, c.rows);
    EXPECT_EQ(s.mapViewX, c.wantX) << c.what;
    EXPECT_EQ(s.mapViewY, c.wantY) << c.what;
  }
}

TEST_F(MapScreens, TheMapWindowNamesThePlace) {
  // The place line joins the area name with the room id's part after the underscore.
  EXPECT_EQ(mapWindowPlace(cp932("つながりの迷宮").c_str(), "Main_2-3"), cp932("現在地：つながりの迷宮 2-3"));
  EXPECT_EQ(mapWindowPlace(cp932("地上").c_str(), "Home_1-2"), cp932("現在地：地上 1-2"));
}

// ---- Records ----

TEST_F(MapScreens, RecordLines) {
  // 3723000 ms is 1 h 2 min 3 s; 59999 ms shows 59 s, so partial seconds are dropped; hours are
  // not wrapped at 24.
  EXPECT_EQ(playTimeLine(3723000), cp932("総プレイ時間 : 1時間2分3秒"));
  EXPECT_EQ(playTimeLine(59999), cp932("総プレイ時間 : 0時間0分59秒"));
  EXPECT_EQ(playTimeLine(36000000u * 10), cp932("総プレイ時間 : 100時間0分0秒"));
  progress.itemFlags[kItemDash] = 1;
  progress.itemFlags[kItemDrainBlade] = 1;
  progress.itemFlags[kItemLifePotion] = 1;   // a consumable is no power-up
  progress.itemFlags[kItemJumpUp] = 2;       // only a 1 counts
  progress.boxOpened[0][0] = 1;
  progress.boxOpened[199][15] = 1;
  // Only flags equal to 1 count as opened, so this box does not; the box count is 2 of 882.
  progress.boxOpened[5][3] = 2;
  progress.mapPieces[0] = progress.mapPieces[199] = 1;
  progress.mapPieces[50] = 1;
  // The mark is set to now, so prepareRecords adds almost nothing to 3723000 before the time line
  // is made.
  playTimeMark = plat::tickCount();
  progress.playTimeMs = 3723000;
  prepareRecords();
  EXPECT_EQ(std::string(records.recordsTimeText.c_str()), cp932("総プレイ時間 : 1時間2分3秒"));
  EXPECT_EQ(std::string(records.recordsBoxText.c_str()), cp932("宝箱回収率 : 2 / 882"));
  EXPECT_EQ(std::string(records.recordsPieceText.c_str()), cp932("マップピース回収率 : 3 / 182"));
  EXPECT_EQ(powerUpLine(2), cp932("強化ITEM収集率 : 2 / 18"));
}

TEST_F(MapScreens, OpeningTheRecordsTwiceCountsTheTimeOnce) {
  progress.playTimeMs = 1000;
  playTimeMark = plat::tickCount();
  plat::waitMs(5000);
  // prepareRecords adds the time since the mark, 1000 + 5000, and moves the mark to now.
  prepareRecords();
  EXPECT_EQ(progress.playTimeMs, 6000u);
  prepareRecords();
  EXPECT_EQ(progress.playTimeMs, 6000u) << "the same seconds are not counted again";
  plat::waitMs(2000);
  // countPlayTime adds only the 2000 ms since the last mark, the same way.
  countPlayTime();
  EXPECT_EQ(progress.playTimeMs, 8000u);
}

}  // namespace
