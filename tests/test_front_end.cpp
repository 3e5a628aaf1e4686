// The save file, the message window, pickups, boxes, the title's slot lines and cursors, the home
// menu and the yes/no question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/button_names.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/text_buffer.h"
#include "items/boxes.h"
#include "items/pickups.h"
#include "platform/internal.h"
#include "save/save_file.h"
#include "screens/config_screen.h"
#include "screens/home.h"
#include "screens/new_game.h"
#include "screens/title.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
using apptest::scriptPads;
namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Little-endian: the loop takes the highest byte first and shifts it up, so bytes 01 02 00 00 give
// 0x201 = 513.
int32_t readI32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
  return int32_t(v);
}

class FrontEnd : public HeadlessApp {
 protected:
  // Each test starts from a new game in a known room and position.
  void SetUp() override {
    HeadlessApp::SetUp();
    startNewGame();
    progress.currentMapName.assign("Practice_1-1");
    progress.playerX = 320;
    progress.playerY = 352;
    core.scene = Field;  // modal windows give up at once on the title (Esc went there)
  }
  void TearDown() override {
    // The fault hook is cleared here so a hook left by a failed assertion cannot reach later
    // tests.
    plat::detail::setFileFaultHook(nullptr);
    HeadlessApp::TearDown();
  }
  // Slot 2 maps to save/SaveData02.sav under the test folder.
  fs::path slotFile(int slot) { return dir / "save" / ("SaveData0" + std::to_string(slot) + ".sav"); }
};

// ---- Save file ----

TEST_F(FrontEnd, SaveLayoutAndCheckValue) {
  // n is the 12 bytes of the room name, which sit inside the record, so every offset after the
  // name moves with n. The file is 17305 + n bytes, ending in a 4-byte check value at 17301 + n,
  // just after the play time at 17297 + n.
  const size_t n = std::strlen("Practice_1-1");
  struct Case {
    const char* what;
    void (*prepare)();                // changes the record before saving
    size_t patchAt;                   // then a byte of the file is changed (0 = none)
    int wantLoad;
    int32_t wantCheckDelta;           // check value minus that of the plain record
  } cases[] = {
      {"plain", [] {}, 0, 1, 0},
      {"a flag of 2 counts nothing and reads as damage", [] { progress.itemFlags[3] = 2; }, 0, 0, 0},
      {"a flag of 1 counts one", [] { progress.itemFlags[3] = 1; }, 0, 1, 1},
      {"magic 12.9 counts 12", [] { progress.magic = 12.9; }, 0, 1, 12 - 128},
      {"magic -0.5 counts 0", [] { progress.magic = -0.5; }, 0, 1, -128},
      {"a changed coin byte", [] {}, 17168, 0, 0},
      {"a changed play-time byte", [] {}, 17297 + n, 1, 0},
  };
  // The plain record gives the reference check value; each case saves with 77 coins, so 77 is
  // taken off along with the plain value.
  startNewGame();
  progress.currentMapName.assign("Practice_1-1");
  ASSERT_EQ(saveGame(1), 1);
  const std::string plain = slurp(slotFile(1));
  ASSERT_EQ(plain.size(), 17305 + n);
  // With 12 name bytes the check value sits at 17313, the file's last 4 bytes.
  const int32_t plainCheck = readI32(plain, 17301 + n);
  for (const Case& c : cases) {
    startNewGame();
    progress.currentMapName.assign("Practice_1-1");
    progress.coins = 77;
    c.prepare();
    const GameProgress saved = progress;
    ASSERT_EQ(saveGame(2), 1) << c.what;
    std::string bytes = slurp(slotFile(2));
    // Coins add one for one. A flag counts only when it is 1, and magic counts as a whole number:
    // 12.9 counts 12 and -0.5 counts 0, each against the 128 of the plain record.
    EXPECT_EQ(readI32(bytes, 17301 + n) - plainCheck - 77, c.wantCheckDelta) << c.what;
    if (c.patchAt) {
      // Flipping one bit of byte 17168 makes the load fail; the same flip in the play time at
      // 17297 + n still loads, since that byte is outside the check value.
      bytes[c.patchAt] ^= 0x10;
      std::ofstream(slotFile(2), std::ios::binary) << bytes;
    }
    startNewGame();
    EXPECT_EQ(loadGame(2), c.wantLoad) << c.what;
    if (c.wantLoad) {
      EXPECT_EQ(progress.itemFlags[3], saved.itemFlags[3]) << c.what;
      EXPECT_EQ(progress.magic, std::max(saved.magic, 0.0)) << c.what << ": a magic below 0 loads as 0";
      EXPECT_EQ(progress.coins, 77) << c.what;
    } else {
      EXPECT_EQ(progress.coins, 0) << c.what << ": a damaged file leaves new-game values";
    }
    EXPECT_EQ(slurp(slotFile(2)), bytes) << c.what << ": reading never changes the file";
  }
}

// Returns a copy of the bytes with one byte replaced.
std::string withByte(std::string b, size_t at, char v) {
  b[at] = v;
  return b;
}

// The room name is stored as a 4-byte length at 17272 followed by its bytes from 17276. Every
// damaged form below must fail to load, leave new-game values and an empty room name, and leave
// the file exactly as written.
TEST_F(FrontEnd, DamagedSavesAreRejectedAndLeftAlone) {
  ASSERT_EQ(saveGame(3), 1);
  const std::string good = slurp(slotFile(3));
  auto withLength = [&](int32_t len) {
    std::string b = good;
    // Writes the length little-endian, low byte first.
    for (int i = 0; i < 4; ++i) b[17272 + i] = char(uint32_t(len) >> (8 * i));
    return b;
  };
  // 17272 bytes, five zeros and the tail from 17289 give 17272 + 5 + 28 = 17305 bytes, the size of
  // a save with an empty name.
  std::string emptyName = good.substr(0, 17272) + std::string(5, '\0') + good.substr(17277 + 12);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.size() - 3)},
      {"only the flags", good.substr(0, 200)},
      {"name length 300", withLength(300) + std::string(300, 'A')},
      {"negative name length", withLength(-1)},
      {"name of length 0", emptyName},
      {"a name that leaves the folder", [&] {
         std::string b = good;
         // Eleven characters and the closing zero fill the twelve name bytes.
         std::memcpy(&b[17276], "..\\..\\x_1-1", 12);
         return b;
       }()},
      // The name's bytes are not in the check value: a changed letter or digit passes it.
      {"a column outside the area (Practice_3-1)", withByte(good, 17276 + 9, '3')},
      {"a row of 0 (Practice_1-0)", withByte(good, 17276 + 11, '0')},
      {"an area that is not in the world (Practica_1-1)", withByte(good, 17276 + 7, 'a')},
      // A flag counts only when it is 1: 0 turned 2 or 255 leaves the check value as it was.
      {"a box flag of 2", withByte(good, 128, 2)},
      {"a map piece of 255", withByte(good, 12928 + 4 * 4, char(0xFF))},
      {"an item flag of -1", [&] {
         std::string b = good;
         for (int i = 0; i < 4; ++i) b[17176 + i] = char(0xFF);
         return b;
       }()},
      {"one byte more", good + std::string(1, '\0')},
      {"one byte less", good.substr(0, good.size() - 1)},
  };
  EXPECT_EQ(emptyName.size(), 17305u);
  for (const auto& c : cases) {
    // The file is truncated and rewritten so no tail of the good file remains behind a shorter
    // case.
    std::ofstream(slotFile(3), std::ios::binary | std::ios::trunc) << c.bytes;
    startNewGame();
    progress.coins = 55;
    EXPECT_EQ(loadGame(3), 0) << c.what;
    EXPECT_EQ(progress.coins, 0) << c.what;
    EXPECT_EQ(progress.currentMapName.length(), 0) << c.what;
    EXPECT_EQ(slurp(slotFile(3)), c.bytes) << c.what;
  }
  startNewGame();
  // Slot 1 is never saved in this test, so loading it finds no file and returns 0.
  EXPECT_EQ(loadGame(1), 0) << "no file";
}

// kNoSaveSlot returns 0 before any folder is made; the first real save creates the save folder.
TEST_F(FrontEnd, SaveFailuresKeepTheOldFileAndReportZero) {
  EXPECT_EQ(saveGame(kNoSaveSlot), 0);
  EXPECT_FALSE(fs::exists(dir / "save")) << "slot -1 touches nothing";
  ASSERT_EQ(saveGame(1), 1) << "a missing save folder is made";
  const std::string old = slurp(slotFile(1));
  progress.coins = 4321;
  // Each step of the write fails in turn; every failure returns 0, leaves the old file byte for
  // byte, and leaves no second file in the folder.
  for (const char* step : {"create", "write", "fsync", "close", "rename"}) {
    // A lambda that captures nothing can be passed as a plain function pointer, so it reads the
    // step from this static instead of capturing it.
    static const char* failing;
    failing = step;
    plat::detail::setFileFaultHook([](const char* s) { return std::strcmp(s, failing) == 0 ? 1 : 0; });
    EXPECT_EQ(saveGame(1), 0) << step;
    plat::detail::setFileFaultHook(nullptr);
    EXPECT_EQ(slurp(slotFile(1)), old) << step;
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir / "save")) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << step << ": no temporary file left";
  }
}

// Each save adds the time since playTimeMark and starts counting again from the save: 500 ms, then
// 500 + 250 = 750.
TEST_F(FrontEnd, PlayTimeGrowsOnlyBetweenSaves) {
  playTimeMark = plat::tickCount();
  plat::waitMs(500);
  ASSERT_EQ(saveGame(1), 1);
  EXPECT_EQ(progress.playTimeMs, 500u);
  plat::waitMs(250);
  ASSERT_EQ(saveGame(1), 1);
  EXPECT_EQ(progress.playTimeMs, 750u);
}

// ---- Title slot lines ----

TEST_F(FrontEnd, SlotLines) {
  const struct {
    bool loaded;
    int32_t maxLife, cleared, noLevelUp;
    const char* want;
  } cases[] = {
      {false, 0, 0, 0, "DATA2 [NO DATA]"},
      {true, 250, 0, 0, "DATA2 [LIFE:250]"},
      {true, 250, 1, 0, "DATA2 [LIFE:250]☆"},
      {true, 133, 1, 1, "DATA2 [LIFE:133]★"},
      {true, 133, 0, 1, "DATA2 [LIFE:133]HD"},
      {true, 133, 2, 2, "DATA2 [LIFE:133]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::cp932ToUtf8(slotSummary(2, c.loaded, c.maxLife, c.cleared, c.noLevelUp)), c.want);
}

// Slot 1 holds a real save, slot 2 no file, and slot 3 17000 bytes of 0x01; the damaged slot reads
// as no data and stays 17000 bytes long.
TEST_F(FrontEnd, TitleReadsEachSlotAndADamagedOneShowsNoData) {
  progress.maxLife = 250;
  progress.progressFlags[kProgressGameCleared] = 1;
  ASSERT_EQ(saveGame(1), 1);
  fs::create_directories(dir / "save");
  std::ofstream(slotFile(3), std::ios::binary) << std::string(17000, '\x01');
  returnToTitleScene();
  EXPECT_EQ(plat::cp932ToUtf8(title.slotLines[0].c_str()), "DATA1 [LIFE:250]☆");
  EXPECT_EQ(plat::cp932ToUtf8(title.slotLines[1].c_str()), "DATA2 [NO DATA]");
  EXPECT_EQ(plat::cp932ToUtf8(title.slotLines[2].c_str()), "DATA3 [NO DATA]");
  EXPECT_EQ(fs::file_size(slotFile(3)), 17000u);
  EXPECT_EQ(titleState(), kTitleMenu);
}

// ---- Title cursor and dialog ----

// Runs the menu step with a held direction; returns the cursor y after each frame.
std::vector<int32_t> menuFrames(uint32_t pad, int frames) {
  std::vector<int32_t> ys;
  for (int i = 0; i < frames; ++i) {
    input.padBits = pad;
    input.act = ActionState{};
    titleMenuStep();
    ys.push_back(title.cursorY);
  }
  return ys;
}

// Moving up from slot 1 wraps to the last row: 308 + 7 x 16 = 420.
TEST_F(FrontEnd, TitleCursorSlidesAndWraps) {
  title = TitleState{};
  // Up on slot 1: a frame to start, seven of 16 px, then it rests on ゲーム終了.
  EXPECT_EQ(menuFrames(kPadUp, 9), (std::vector<int32_t>{308, 324, 340, 356, 372, 388, 404, 420, 420}));
  EXPECT_EQ(title.menuIndex, kRowQuit);
  EXPECT_EQ(title.cursorMoving, 0);
  EXPECT_EQ(menuFrames(kPadDown, 9).back(), 308);
  EXPECT_EQ(title.menuIndex, kRowSlot1);
  // Holding down repeats a move every 9 frames, 7 steps of 4 then the target.
  const std::vector<int32_t> ys = menuFrames(kPadDown, 18);
  // Seven steps of 4 bring the first move to 308 + 28 = 336 by frame 7, and the second move ends
  // at 336 + 28 = 364.
  EXPECT_EQ(ys[7], 336);
  EXPECT_EQ(ys[8], 336);
  EXPECT_EQ(ys[17], 364);
  EXPECT_EQ(title.menuIndex, kRowSlot3);
}

// Sets the held directions and the one-frame decide and cancel flags, then runs one dialog step.
void dialogFrame(uint32_t pad, int decide, int cancel) {
  input.padBits = pad;
  input.act = ActionState{};
  input.act.actDecide = decide;
  input.act.actCancel = cancel;
  titleDialogStep();
}

// State 2 opens the dialog; 16 idle frames finish the opening (step 1). A moved cursor gets 8
// frames to slide before decide. Step 2 then closes over 16 frames and returns to the menu with
// the result. Pressing decide and cancel on the same frame gives no result.
TEST_F(FrontEnd, DialogChoosesAndCancelWins) {
  const struct {
    const char* what;
    uint32_t pad;
    int decide, cancel;
    int32_t wantResult;
  } cases[] = {
      {"decide on 続きから始める", 0, 1, 0, kResultContinue},
      {"up wraps to キャンセル", kPadUp, 0, 0, kResultNone},
      {"down to 最初から始める", kPadDown, 0, 0, kResultNewGame},
      {"cancel", 0, 0, 1, kResultNone},
      {"decide and cancel together", 0, 1, 1, kResultNone},
  };
  for (const auto& c : cases) {
    title = TitleState{};
    titleState() = 2;
    for (int i = 0; i < 16; ++i) dialogFrame(0, 0, 0);
    ASSERT_EQ(title.sceneStep, 1) << c.what;
    dialogFrame(c.pad, c.decide, c.cancel);
    if (c.pad) {
      for (int i = 0; i < 8; ++i) dialogFrame(0, 0, 0);
      // Up from the first row wraps to the bottom row; down moves one row step from the top.
      EXPECT_EQ(title.dialogCursorY, c.pad == kPadUp ? kDialogCursorBottom : kDialogCursorTop + kDialogRowStep);
      dialogFrame(0, 1, 0);
    }
    ASSERT_EQ(title.sceneStep, 2) << c.what;
    for (int i = 0; i < 16; ++i) dialogFrame(0, 0, 0);
    EXPECT_EQ(title.sceneResult, c.wantResult) << c.what;
    EXPECT_EQ(titleState(), kTitleMenu) << c.what;
  }
}

// ---- The yes/no question and the home menu ----

// A notice stays until decide, on the title (the settings window's failure to save) as in the field.
TEST_F(FrontEnd, ANoticeWaitsForDecideOnTheTitleToo) {
  const uint32_t z = 0x10;  // button 0 (decide)
  for (Scene scene : {Field, TitleMenu}) {
    core.scene = scene;
    std::vector<uint32_t> pads(17 + 40, 0);  // the opening animation, then 40 frames of nothing
    pads.push_back(z);
    scriptPads(pads);
    const int before = plat::presentedFrames();
    showNotice("n");
    // At least 16 + 40 frames are presented before the notice closes, so it did not close on its
    // own during the idle frames.
    EXPECT_GE(plat::presentedFrames() - before, 16 + 40) << scene;
    EXPECT_EQ(core.scene, scene);
  }
}

// The answer starts on no. Only a cursor moved up counts as yes: decide four frames after up, past
// the middle of the slide, counts, while decide two frames after up still answers no. Cancel
// always answers no.
TEST_F(FrontEnd, QuestionAnswersNoUnlessMovedToYes) {
  const uint32_t z = 0x10, x = 0x20;  // buttons 0 (decide) and 1 (cancel)
  const struct {
    const char* what;
    std::vector<uint32_t> pads;
    int want;
  } cases[] = {
      {"decide at once", {0, 0, z}, 0},
      {"cancel", {0, 0, x}, 0},
      {"up, then decide", {0, kPadUp, 0, 0, 0, 0, 0, 0, 0, 0, 0, z}, 1},
      {"decide past the middle of the slide", {0, kPadUp, 0, 0, 0, 0, z}, 1},
      {"decide early in the slide", {0, kPadUp, 0, 0, z}, 0},
      {"up then cancel", {0, kPadUp, 0, 0, 0, 0, 0, 0, 0, 0, 0, x}, 0},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> pads(17, 0);  // the opening animation
    pads.insert(pads.end(), c.pads.begin(), c.pads.end());
    scriptPads(pads);
    EXPECT_EQ(yesNoQuestion("q", kAskFromMenu), c.want) << c.what;
  }
}

TEST_F(FrontEnd, HomeMenuWrapsAndCancelLeavesWhileSliding) {
  home = HomeState{};
  // The menu is given a full-screen backdrop surface before it runs.
  title.menuBackdrop = plat::createSurface(plat::kScreenW, plat::kScreenH);
  core.scene = HomeMenu;
  std::vector<int32_t> ys;
  for (int i = 0; i < 10; ++i) {
    input.padBits = i == 0 ? kPadUp : 0;
    input.act = ActionState{};
    homeMenuFrame();
    ys.push_back(home.cursorY);
  }
  // Up from the first row wraps to the leave row: 177 + 7 x 15 = 282, then the cursor rests.
  EXPECT_EQ(ys, (std::vector<int32_t>{177, 192, 207, 222, 237, 252, 267, 282, 282, 282}));
  EXPECT_EQ(home.row, kHomeLeave);
  // Down starts a new slide, and cancel on the very next frame still returns to the field.
  input.padBits = kPadDown;
  homeMenuFrame();
  input.padBits = 0;
  input.act.actCancel = 1;
  homeMenuFrame();
  EXPECT_EQ(core.scene, Field) << "cancel leaves at once, even while the cursor slides";
}

// Entering restores life and magic to their maximums, clears the field action and switches to the
// home menu.
TEST_F(FrontEnd, EnteringTheHomeHealsFirst) {
  progress.life = 3;
  progress.magic = 1.5;
  player.fieldAction = kActionHome;
  enterHome();
  EXPECT_EQ(progress.life, progress.maxLife);
  EXPECT_EQ(progress.magic, progress.maxMagic);
  EXPECT_EQ(player.fieldAction, kActionNone);
  EXPECT_EQ(core.scene, HomeMenu);
}

// ---- Message scripts ----

TEST_F(FrontEnd, ScriptLinePlacement) {
  const struct {
    std::vector<std::string> lines;
    int wantRead;
    int firstY;
  } cases[] = {
      {{"a", "b", "c"}, 3, 202},
      {{"1", "2", "3", "4", "5", "6", "7"}, 6, 160},
      {{"only"}, 1, 230},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const auto& l : c.lines) text += l + "\r\n";
    apptest::writeFile(dir / "text" / "s.txt", text);
    ScriptLine lines[kScriptLinesRead];
    ASSERT_EQ(readScriptLines(dataPath("\\text\\s.txt"), lines), c.wantRead);
    for (int i = 0; i < c.wantRead; ++i) {
      EXPECT_EQ(lines[i].y, c.firstY + 28 * i);
      EXPECT_EQ(lines[i].x, 320 - plat::textWidth(lines[i].text) / 2);
    }
  }
  // A line without an end, over-long and not CP932 is read as far as it goes.
  apptest::writeFile(dir / "text" / "s.txt", std::string(400, '\x81'));
  ScriptLine lines[kScriptLinesRead];
  ASSERT_EQ(readScriptLines(dataPath("\\text\\s.txt"), lines), 1);
  // 400 bytes of 0x81 with no line end come back as a single 255-byte line.
  EXPECT_EQ(std::strlen(lines[0].text), 255u);
}

// Converts UTF-8 test text into the CP932 bytes the game's text functions take.
static std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

// Signs name the controls as they are bound now, with the settings window's words.
TEST_F(FrontEnd, KeyTokensNameTheBoundControl) {
  // The mapping is set from defaults so only jump and sword differ from it.
  input.mapping = ButtonMapping{};
  input.mapping.jump = 4;   // S
  input.mapping.sword = 9;  // Space
  const std::string ha = cp932("は");
  const struct {
    std::string in, want;
  } cases[] = {
      {"<key:jump>", "S"},
      {cp932("剣は<key:sword>、撃つのは<key:shot>"), cp932("剣はSpace、撃つのはX")},
      {"<key:change><key:dash><key:hold><key:status>", "CSDQ"},
      {"<key:up><key:down><key:left><key:right>", cp932("↑↓←→")},
      {"<key:jumps> <key:jump", "<key:jumps> <key:jump"},  // unknown or unclosed: left as written
      {"<KEY:jump>", "<KEY:jump>"},
      // Text on both sides stays as it was.
      {ha + "<key:jump>" + ha, ha + "S" + ha},
  };
  for (const auto& c : cases) {
    char out[256];
    expandKeyTokens(c.in.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), c.want) << c.in;
  }
  EXPECT_EQ(buttonName(input.mapping.jump), configRowValue(kConfigFirstButton + 2))
      << "the settings window and the signs use one naming";
  // A full line keeps whole characters: no half of a double-byte character at the end.
  char small[6];
  // Two double-byte characters take 4 of the 6 bytes; Space needs 5 more, so nothing of it is
  // written.
  expandKeyTokens((cp932("あい") + "<key:sword>").c_str(), small, sizeof small);
  EXPECT_EQ(std::string(small), cp932("あい"));
  // A third double-byte character would need bytes 5 and 6, leaving no room for the end, so it is
  // dropped whole.
  expandKeyTokens(cp932("あいう").c_str(), small, sizeof small);
  EXPECT_EQ(std::string(small), cp932("あい"));
  // Read from a script, the token is expanded before the line is centred.
  apptest::writeFile(dir / "text" / "s.txt", "<key:jump>\r\n");
  ScriptLine lines[kScriptLinesRead];
  ASSERT_EQ(readScriptLines(dataPath("\\text\\s.txt"), lines), 1);
  EXPECT_STREQ(lines[0].text, "S");
  EXPECT_EQ(lines[0].x, 320 - plat::textWidth("S") / 2);
  // The default mapping is restored so later tests see the usual controls.
  input.mapping = ButtonMapping{};
}

// The column and row come from the pixel position divided by 32, one-based and two digits: x 128
// is column 4, written 05, and y 372 is row 11, written 12; x 120 is column 3, written 04. Boss
// numbers are written with two digits.
TEST_F(FrontEnd, ScriptNames) {
  EXPECT_EQ(std::string(areaMessagePath("Home_1-1", 128, 372).c_str()), std::string(baseDir.c_str()) + "\\text\\[MSG] Home_1-1_05-12.txt");
  EXPECT_EQ(std::string(areaMessagePath("Home_1-1", 120, 370).c_str()).substr(baseDir.length()), "\\text\\[MSG] Home_1-1_04-12.txt");
  EXPECT_EQ(std::string(bossMessagePath(3).c_str()).substr(baseDir.length()), "\\text\\[BOSS] 03.txt");
  EXPECT_EQ(std::string(bossMessagePath(12).c_str()).substr(baseDir.length()), "\\text\\[BOSS] 12.txt");
}

// Every shipped sign fits its window: five lines at most, each line inside the frame. A control
// token (<key:jump>) is measured as written, which is wider than any key name it becomes.
TEST_F(FrontEnd, ShippedSignsFitTheirWindow) {
  constexpr int kFrameMargin = 16;  // the window sheet's frame on either side
  // The script window's width minus a 16 px frame on each side.
  const int widest = windowRect(kWindowScript).w - 2 * kFrameMargin;
  int signs = 0;
  // Only files whose names start with [MSG] are checked; a trailing CR is removed before each line
  // is measured.
  for (const auto& e : fs::directory_iterator(fs::path(LUMI_PACK_DIR) / "text")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("[MSG]", 0) != 0) continue;
    ++signs;
    std::ifstream in(e.path(), std::ios::binary);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++count;
      EXPECT_LE(plat::textWidth(line.c_str()), widest) << name << ": " << plat::cp932ToUtf8(line);
    }
    EXPECT_LE(count, kScriptLinesShown) << name;
  }
  EXPECT_GT(signs, 0) << "no signs in the pack";
}

// ---- Pickups ----

TEST_F(FrontEnd, DropTablesAtTheirBoundaries) {
  const struct {
    int32_t table, c, want;
  } cases[] = {
      {0, 0, kPickupCoin},        {0, 58, kPickupCoin},       {0, 59, kPickupLifeSmall},
      {0, 68, kPickupLifeSmall},  {0, 69, kPickupMagic},      {0, 78, kPickupMagic},
      {0, 79, kPickupCoins5},     {0, 93, kPickupCoins5},     {0, 94, kPickupLifeLarge},
      {0, 98, kPickupLifeLarge},  {0, 99, kPickupCoins20},    {0, 100, kPickupKey},
      {1, 30, kPickupCoin},       {1, 31, kPickupCoins5},     {1, 70, kPickupCoins5},
      {1, 71, kPickupLifeSmall},  {1, 81, kPickupMagic},      {1, 91, kPickupLifeLarge},
      {1, 96, kPickupCoins20},    {1, 99, kPickupKey},        {2, 50, kPickupCoins5},
      {2, 51, kPickupLifeSmall},  {2, 66, kPickupMagic},      {2, 81, kPickupLifeLarge},
      {2, 89, kPickupCoins20},    {2, 96, kPickupCoins20},    {2, 97, kPickupKey},
      {3, 0, kPickupLifeLarge},   {3, 100, kPickupLifeLarge},
  };
  for (const auto& c : cases) EXPECT_EQ(dropKind(c.table, c.c), c.want) << c.table << " " << c.c;
}

// The pickup sits 16 px right of the player and dy px below. Large life from 120 stops at the
// maximum of 128 and keys stay at 99. A pickup 27 px up is reached standing but not crouching,
// since crouching lowers the player's box.
TEST_F(FrontEnd, CollectingClampsAndCrouchingLowersTheBox) {
  const struct {
    const char* what;
    int32_t kind, dy, crouching;
    int collected;
    int32_t wantLife, wantKeys;
  } cases[] = {
      {"life refill stops at the maximum", kPickupLifeLarge, 0, 0, 1, 128, 99},
      {"key at 99 stays 99", kPickupKey, 0, 0, 1, 120, 99},
      {"touching the box top standing", kPickupKey, -27, 0, 1, 120, 99},
      {"the same place crouching", kPickupKey, -27, 1, 0, 120, 99},
  };
  for (const auto& c : cases) {
    clearAllPools();
    progress.life = 120;
    progress.keys = 99;
    core.transitionRequest = 0;
    Pickup& p = pools.pickups[0];
    // Lifetime 1200 and active 1.
    p = Pickup{progress.playerX + 16, progress.playerY + c.dy, c.kind, 0, 0, 1200, 1};
    pools.pickupCount = 1;
    player.crouching = c.crouching;
    EXPECT_EQ(collectPickup(0), c.collected) << c.what;
    EXPECT_EQ(progress.life, c.wantLife) << c.what;
    EXPECT_EQ(progress.keys, c.wantKeys) << c.what;
  }
  player.crouching = 0;
  core.transitionRequest = 2;
  EXPECT_EQ(collectPickup(0), 0) << "nothing is collected while a fade is pending";
}

// Placed at 5000,5000, far from the player, so only its lifetime ends it: 1200 frames counted
// down, removed on update 1201.
TEST_F(FrontEnd, PickupLastsFor1201Frames) {
  clearAllPools();
  pools.pickups[5] = Pickup{5000, 5000, kPickupCoin, 0, 0, 1200, 1};
  pools.pickupCount = 1;
  int frames = 0;
  while (pools.pickupCount > 0 && frames < 2000) {
    updatePickups();
    ++frames;
  }
  EXPECT_EQ(frames, 1201);
  EXPECT_EQ(pools.pickups[5].active, 0);
}

// ---- Box contents ----

TEST_F(FrontEnd, BoxContents) {
  struct Case {
    const char* what;
    int32_t code;
    void (*before)();
    bool (*check)();
    const char* line2;
  } cases[] = {
      {"keys clamp later: 98 + 3", 8, [] { progress.keys = 98; }, [] { return progress.keys == 101; },
       "鍵を3つ獲得しました！"},
      {"a second life potion refills", 9, [] { progress.itemFlags[kItemLifePotion] = 1; progress.life = 5; },
       [] { return progress.life == progress.maxLife && progress.itemFlags[kItemLifePotion] == 1; },
       "何が入っているか怪しい赤い薬。"},
      {"a first life potion does not refill", 9, [] { progress.life = 5; }, [] { return progress.life == 5; },
       "何が入っているか怪しい赤い薬。"},
      {"the first storm shot is learnt", 18, [] {}, [] { return progress.stormShotLevel() == 1; },
       "ストームショットを覚えました！"},
      {"a later storm shot raises its level", 18, [] { progress.stormShotLevel() = 2; },
       [] { return progress.stormShotLevel() == 3; }, "ストームショットLVが上がりました！"},
      {"code 44 acts as 41", 44, [] {}, [] { return progress.keys == 8 && player.pendingCoins == 0; }, ""},
      {"coins go to the pending count", 7, [] {}, [] { return player.pendingCoins == 300; }, "コインが300枚増えました！"},
      {"a map piece for this room", 43, [] { world.mapId = 7; }, [] { return progress.mapPieces[7] == 1; },
       "散らばった全体マップの断片。"},
  };
  for (const Case& c : cases) {
    startNewGame();
    c.before();
    EXPECT_EQ(std::string(boxText(c.code).line[1]), c.line2) << c.what;
    applyBoxContents(c.code);
    EXPECT_TRUE(c.check()) << c.what;
  }
}

}  // namespace
