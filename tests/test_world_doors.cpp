// Doors: move-script names and lines, where a move puts the player, what takes precedence over a
// move (the records door, the ending), the return trip home, recovery points, and every door of
// the shipped rooms leading somewhere a player can stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/core.h"
#include "items/shop.h"
#include "world/switches.h"
#include "screens/doors.h"
#include "screens/records.h"
#include "state/rule_names.h"
#include "test_world_fixture.h"
#include "world/area_events.h"
#include "world/tile_grid.h"

namespace {

using worldtest::WorldFixture;

// Checks the door logic of the field: parseMoveScript and the path helpers turn the script under
// the player's cell into a room and a cell, and moveEvent acts on them. The Doors fixture builds
// on WorldFixture, writes both home rooms into its scratch map folder and starts in Home_1-1. Each
// test then adds the move scripts it needs under text/ and puts the player on a door with
// standAtDoor. moveEvent(0) follows the door under the player, moveEvent(1) makes the trip back
// home and recoveryEvent refills the player. ShippedDoors instead walks the rooms of the source
// tree against the packed data.
class Doors : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    core.screenCapture2 = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.scene = Field;
    // Both home rooms exist as plain rooms, so a move from Home_1-1 to Home_1-2 has a map file to
    // load.
    writeRoom("Home_1-1");
    writeRoom("Home_1-2");
    ASSERT_EQ(load("Home_1-1"), 0);
  }
  // Written in binary so the line endings reach the reader exactly as given; scripts below use
  // both CRLF and LF.
  void writeScript(const std::string& name, const std::string& text) {
    std::ofstream(dir / "text" / name, std::ios::binary) << text;
  }
  // A door at cell (column, row) of the current room: the player stands on it.
  void standAtDoor(int column, int row) { placePlayer(column * 32 - 32, row * 32 - 16); }
};

// The cell comes from the pixel position as column (x + 32) / 32 and row (y + 16) / 32, two digits
// each: (128, 368) gives 05-12, and (1248, 1280) gives 40-40 once the row rounds down from 40.5.
// An empty baseDir leaves the path starting at the text folder.
TEST(MoveScripts, NameComesFromTheCellUnderThePlayer) {
  baseDir.assign("");
  EXPECT_STREQ(moveScriptPath("Main_2-3", 128, 368).c_str(), "\\text\\[MOVE] Main_2-3_05-12.txt");
  EXPECT_STREQ(iconScriptPath("[SHOP] ", "Home_1-1", 1248, 1280).c_str(), "\\text\\[SHOP] Home_1-1_40-40.txt");
}

TEST(MoveScripts, LinesMustNameARoomAndACellInIt) {
  // Three lines: room name, column, row. A name of "-" stands for the current room. Column 75 and
  // row 45 are the largest accepted here, and a number with a sign or a trailing space is refused.
  const struct {
    const char* lines[3];
    int ok;
  } cases[] = {
      {{"Practice_1-1", "2", "11"}, 1},
      {{"-", "75", "45"}, 1},
      {{"-", "76", "11"}, 0},           // column outside the room
      {{"-", "3", "46"}, 0},            // the body would hang below the room
      {{"-", "x", "11"}, 0},            // not a number
      {{"-", "-3", "11"}, 0},
      {{"-", "3", ""}, 0},              // a missing line reads as empty
      {{"-", "3 ", "11"}, 0},
      {{"..\\..\\x_1-1", "3", "11"}, 0},  // a name that leaves the map folder
      {{"Practice", "3", "11"}, 0},
      {{"", "3", "11"}, 0},
  };
  for (const auto& c : cases) {
    MoveScript m;
    EXPECT_EQ(parseMoveScript(c.lines, m), c.ok) << c.lines[0] << " / " << c.lines[1] << " / " << c.lines[2];
  }
  const std::string longName(300, 'A');
  const char* lines[3] = {longName.c_str(), "1", "1"};
  MoveScript m;
  EXPECT_EQ(parseMoveScript(lines, m), 0);
}

// The script names cell (7, 20), and the arrival puts the top-left at (7 * 32 - 16, 20 * 32) =
// (208, 640), an offset different from standAtDoor's door cell. The move also stops the player,
// ends the action and asks for a fade while holding the scene switch back.
TEST_F(Doors, AScriptMovesThePlayerToItsRoomAndCell) {
  writeScript("[MOVE] Home_1-1_10-40.txt", "Home_1-2\r\n7\r\n20\r\n");
  standAtDoor(10, 40);
  player.velX = 3.0;
  player.airborne = 1;
  player.fieldAction = kActionMove;
  moveEvent(0);
  EXPECT_STREQ(world.loadedMapName.c_str(), "Home_1-2");
  EXPECT_EQ(progress.playerX, 7 * 32 - 16);
  EXPECT_EQ(progress.playerY, 20 * 32);
  EXPECT_EQ(player.playerXf, 7 * 32 - 16);
  EXPECT_EQ(player.velX, 0.0);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(player.fieldAction, kActionNone);
  EXPECT_EQ(core.transitionRequest, kFadeNormal + 1);
  EXPECT_EQ(core.suppressTransition, 1);
}

// Both "-" and the room's own name count as this room. The tile changed in memory survives, which
// shows no reload rebuilt the grid, while the player still moves to cell (30, 12).
TEST_F(Doors, MovesInsideTheRoomDoNotReloadIt) {
  for (const char* first : {"-", "Home_1-1"}) {
    ASSERT_EQ(load("Home_1-1"), 0);
    writeScript("[MOVE] Home_1-1_10-40.txt", std::string(first) + "\n30\n12\n");
    world.tileMap[5 * kGridRows + 5] = worldtest::kBlock;  // a reload would rebuild the grid from the file
    standAtDoor(10, 40);
    moveEvent(0);
    EXPECT_EQ(cellKind(5, 5), kTileSolid) << first;
    EXPECT_EQ(progress.playerX, 30 * 32 - 16) << first;
    EXPECT_EQ(progress.playerY, 12 * 32) << first;
  }
}

// Door (10, 40) puts the player at (288, 1264). Without a usable script nothing moves and no fade
// is asked for. A well-formed script to a room with no map file still places the player at its
// cell in the current room, with a fade. Row 45 collides with the plain room's solid bottom row
// there, so only the fade remains.
TEST_F(Doors, WhatADoorDoesWithoutAUsableDestination) {
  const struct {
    const char* what;
    const char* script;  // nullptr: no script
    int wantX, wantY;
    bool fades;
  } cases[] = {
      {"no script: only the sound", nullptr, 288, 1264, false},
      {"a bad line: as without a script", "Nowhere_1-1\nfive\n12\n", 288, 1264, false},
      {"a room without a map file: the script's cell here", "Nowhere_1-1\n30\n12\n", 30 * 32 - 16, 12 * 32, true},
      {"...unless that cell is in a wall: the player stays", "Nowhere_1-1\n30\n45\n", 288, 1264, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(load("Home_1-1"), 0);
    std::filesystem::remove(dir / "text" / "[MOVE] Home_1-1_10-40.txt");
    if (c.script) writeScript("[MOVE] Home_1-1_10-40.txt", c.script);
    standAtDoor(10, 40);
    core.transitionRequest = 0;
    moveEvent(0);
    EXPECT_STREQ(progress.currentMapName.c_str(), "Home_1-1") << c.what;
    EXPECT_EQ(progress.playerX, c.wantX) << c.what;
    EXPECT_EQ(progress.playerY, c.wantY) << c.what;
    EXPECT_EQ(core.transitionRequest != 0, c.fades) << c.what;
  }
}

// Boss flags 1 to 4 are all set, which is what the ending needs here.
TEST_F(Doors, TheRecordsDoorComesBeforeTheEndingAndTheEndingBeforeAnyMove) {
  writeRoom("Labyrinth_3-3");
  writeScript("[MOVE] Home_1-1_10-40.txt", "Home_1-2\n7\n20\n");
  for (int b = 1; b <= 4; ++b) progress.bossFlags[b] = 1;

  // Door (53, 43) of Labyrinth_3-3 opens the records screen even with those bosses beaten. It
  // leaves the game-cleared flag unset, so the ending can still come later.
  ASSERT_EQ(load("Labyrinth_3-3"), 0);
  standAtDoor(53, 43);
  moveEvent(0);
  EXPECT_EQ(core.scene, Records);
  EXPECT_GT(records.recordsTimeText.length(), 0) << "the records are prepared for the screen";
  EXPECT_EQ(progress.progressFlags[kProgressGameCleared], 0) << "the records door leaves the ending for later";

  core.scene = Field;
  // The ending takes the Home door instead of its move script, sets the cleared flag and leaves
  // the player standing on the door in Home_1-1.
  ASSERT_EQ(load("Home_1-1"), 0);
  standAtDoor(10, 40);
  moveEvent(0);
  EXPECT_EQ(core.scene, Ending);
  EXPECT_EQ(progress.progressFlags[kProgressGameCleared], 1);
  EXPECT_STREQ(progress.currentMapName.c_str(), "Home_1-1") << "the ending replaces the move";

  // The ending never moved the player, so the second moveEvent reads the same door script and
  // loads Home_1-2.
  core.scene = Field;  // seen once: doors move again
  moveEvent(0);
  EXPECT_EQ(core.scene, Field);
  EXPECT_STREQ(world.loadedMapName.c_str(), "Home_1-2");

  // Clearing boss 4 along with the cleared flag shows that the ending needs all four of bosses 1
  // to 4.
  progress.bossFlags[4] = 0;
  progress.progressFlags[kProgressGameCleared] = 0;
  ASSERT_EQ(load("Home_1-1"), 0);
  standAtDoor(10, 40);
  moveEvent(0);
  EXPECT_EQ(core.scene, Field) << "three bosses are not enough";
}

// moveEvent(1) needs no script under the player. From (700, 300) in Home_1-2 it loads Home_1-1 at
// (1616, 1280), which is cell (51, 40) under the move arrival formula 51 * 32 - 16, 40 * 32.
TEST_F(Doors, TheReturnTripEndsAtTheHomeDoor) {
  ASSERT_EQ(load("Home_1-2"), 0);
  placePlayer(700, 300);
  moveEvent(1);
  EXPECT_STREQ(world.loadedMapName.c_str(), "Home_1-1");
  EXPECT_EQ(progress.playerX, 1616);
  EXPECT_EQ(progress.playerY, 1280);
}

// Runs once nearly empty and once at 128. Both end at the maximum and take exactly 18 presented
// frames, so the fades do not depend on how much was missing.
TEST_F(Doors, ARecoveryPointRefillsEvenWhenFull) {
  for (int life : {1, 128}) {
    progress.life = life;
    progress.magic = life == 1 ? 0.5 : 128.0;
    player.fieldAction = kActionRecovery;
    const int before = plat::presentedFrames();
    recoveryEvent();
    EXPECT_EQ(progress.life, progress.maxLife);
    EXPECT_EQ(progress.magic, progress.maxMagic);
    EXPECT_EQ(player.fieldAction, kActionNone);
    EXPECT_EQ(plat::presentedFrames() - before, 2 * 9) << "two quick white fades (eight steps and the last picture)";
  }
}

// Every door of the shipped rooms, as they stand once every edit has been made, has a script, and
// it leads to a cell where a player stands in a shipped room, or to a room of the world plan that
// is still to come. Every shop spot has a script that offers four goods in pictures that exist.
TEST(ShippedDoors, EveryDoorLeadsSomewhere) {
  namespace fs = std::filesystem;
  resetWorld();
  ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
  baseDir.assign(plat::utf8ToCp932(LUMI_PACK_DIR).c_str());
  // Room names come from the source room texts, while map files and pictures are read from the
  // packed data through baseDir.
  std::vector<std::string> rooms;
  for (const auto& e : fs::directory_iterator(fs::path(LUMI_SOURCE_DIR) / "content" / "rooms"))
    if (e.path().extension() == ".txt") rooms.push_back(e.path().stem().string());
  std::sort(rooms.begin(), rooms.end());
  int doors = 0, shops = 0;
  // Each room starts a fresh game with every progress and boss flag set, apart from
  // kProgressNoLevelUp, and then applies switch edits 0 to 3. Doors and walls are therefore
  // checked in their final edited form.
  for (const std::string& room : rooms) {
    startNewGame();
    std::fill(std::begin(progress.progressFlags), std::end(progress.progressFlags), 1);
    std::fill(std::begin(progress.bossFlags), std::end(progress.bossFlags), 1);
    progress.progressFlags[kProgressNoLevelUp] = 0;
    progress.currentMapName.assign(room.c_str());
    ASSERT_EQ(loadArea(), 0) << room;
    for (int sw = 0; sw < 4; ++sw) applySwitchEdits(sw);
    for (int c = 0; c < kRoomCols; ++c)
      for (int r = 0; r < kRoomRows; ++r) {
        const int kind = cellKind(c, r);
        // The same offset as standAtDoor, so the script path names exactly this cell.
        const int32_t x = c * 32 - 32, y = r * 32 - 16;  // the player on the spot
        if (kind == kIconMove || kind == kIconLockedDoor) {
          ++doors;
          const std::string where = room + " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
          MoveScript m;
          ASSERT_EQ(readMoveScript(moveScriptPath(room.c_str(), x, y), m), 1) << where << ": no usable script";
          // "-" is resolved to the room itself before the room file is checked.
          const std::string dest = std::strcmp(m.mapName, "-") == 0 ? room : m.mapName;
          // A target without a room file passes only if it still has a map id in the world plan.
          if (!roomFileExists(dest.c_str())) {
            EXPECT_GE(computeMapId(dest.c_str()), 0) << where << " leads to " << dest << ", no room of the world";
            continue;
          }
          // loadArea replaces the live world. The name is therefore saved, and after the
          // destination check the room is reloaded with its switch edits; otherwise the scan would
          // go on over the destination's cells.
          const std::string back = progress.currentMapName.c_str();
          progress.currentMapName.assign(dest.c_str());
          ASSERT_EQ(loadArea(), 0) << dest;
          EXPECT_TRUE(cellFitsPlayer(m.column, m.row)) << where << " leads into a wall of " << dest;
          // The cell two rows below the arrival row is under the feet; its kind must be at least
          // kTileOneWay so the player lands on something.
          const int feet = m.row + 2;
          EXPECT_GE(cellKind(m.column, feet), kTileOneWay)
              << where << " leads to no floor in " << dest;
          progress.currentMapName.assign(back.c_str());
          ASSERT_EQ(loadArea(), 0);
          for (int sw = 0; sw < 4; ++sw) applySwitchEdits(sw);
        } else if (kind == kIconShop) {
          ++shops;
          ShopScript s;
          ASSERT_EQ(readShopScript(iconScriptPath("[SHOP] ", room.c_str(), x, y), s), 1) << room << ": a shop without a script";
          // Every good must be valid. A picture name of "-" means none and is not looked up.
          for (bool v : s.goodValid) EXPECT_TRUE(v) << room;
          for (const char* pic : {s.background, s.keeper}) {
            if (std::strcmp(pic, "-") != 0) {
              EXPECT_TRUE(fs::exists(fs::path(LUMI_PACK_DIR) / "data" / pic)) << pic;
            }
          }
        }
      }
  }
  // Keeps the test from passing vacuously when the room folder is empty or the scan finds no
  // icons.
  EXPECT_GT(doors, 0);
  EXPECT_GT(shops, 0);
}

}  // namespace
