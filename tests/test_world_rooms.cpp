// Room files, loading a room and moving between rooms.
#include <cstring>

#include "test_world_fixture.h"
#include "world/tile_grid.h"

using namespace worldtest;

namespace {

// File offsets of a room whose three names are empty.
constexpr size_t kGridAt = 4 + 3 * 5;
// Checks room files and room loading. computeMapId gives a room name its id. The fixture's load
// sets the room name and calls loadArea, which must refuse a bad file before the live world
// changes. changeMap moves to a neighbour through an edge, or to a name a door has put in
// progress.currentMapName. Rooms are written with the room compiler; bad files are then cut or
// patched at byte offsets counted for a room with three empty names, where 48 by 78 four-byte grid
// cells and 256 four-byte kinds come before the enemy count.
constexpr size_t kEnemyCountAt = kGridAt + 48 * 78 * 4 + 256 * 4;

// Writes v little-endian over the four bytes at at, so a count in a valid file can be replaced
// without encoding again.
void patch(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}

// Names outside the table give -1: an unknown area, extra characters, a two-digit number, a path,
// a missing underscore or an empty name.
TEST(WorldMapId, FromTheAreaTable) {
  const struct { const char* name; int32_t id; } cases[] = {
      {"Castle_3-2", 38}, {"Home_1-1", 0},   {"Home_1-2", 1},     {"Practice_2-2", 5},
      {"Main_1-1", 15},   {"Hidden_6-6", 181}, {"Demo_1-1", 182}, {"Demo_9-1", 190},
      {"Nowhere_1-1", -1}, {"Main_1-1x", -1}, {"Main_11-1", -1},  {"..\\Main_1-1", -1},
      {"Main1-1", -1},     {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(computeMapId(c.name), c.id) << c.name;
}

class Rooms : public WorldFixture {};

// Cells keep their stored values, margin column 77 and row 47 included. tileKindAt maps them
// through the kinds table, so tile 9 reads as kind 30 and tile 1 of the bottom row as kind 24.
TEST_F(Rooms, LoadBuildsTheLiveWorldFromTheFile) {
  auto r = plainRoom();
  r->grid[3][70] = 9;   // row 3, column 70
  r->grid[47][77] = 5;  // margin cells are kept as stored
  r->kinds[9] = 30;
  r->spawnable[4] = 1;
  r->enemySet = 3;
  r->areaFlags[1] = 1;
  r->boxCount = 2;
  r->boxes[0] = {4, 40, 7};
  r->boxes[1] = {6, 40, 8};
  r->switches[0] = {1, 10, 44};
  r->switches[2] = {2, 12, 44};  // any flag but 1 is absent
  r->switches[4] = {1, 14, 44};  // the fifth is read and switched off
  r->objectCount = 3;
  // Object and enemy positions are stored in cells and scaled by 32: (20, 30) becomes (640, 960),
  // column -3 becomes -96, and enemy (50, 10) becomes (1600, 320).
  r->objects[0] = {20, 30, 4};
  r->objects[1] = {-3, 99, 1};                      // kept as read
  r->objects[2] = {-2147483647 - 1, 2147483647, 0};  // held 1024 cells out, so its steps cannot overflow
  r->enemyCount = 2;
  r->enemies[0] = {5, 40, 0};
  r->enemies[1] = {50, 10, 1};
  writeRoom("Castle_3-2", *r);
  // The banner width is taken from the area's name picture, which is 120 pixels wide.
  writePicture("MapName_Castle.png", 120, 30);

  ASSERT_EQ(load("Castle_3-2"), 0);
  EXPECT_EQ(cell(70, 3), 9);
  EXPECT_EQ(cell(77, 47), 5);
  EXPECT_EQ(tileKindAt(70 * 32, 3 * 32), 30);
  EXPECT_EQ(tileKindAt(0, 46 * 32), 24);
  EXPECT_EQ(world.mapId, 38);
  EXPECT_EQ(world.a, 3);
  EXPECT_EQ(world.b, 2);
  EXPECT_EQ(std::string(world.areaName.c_str()), plat::utf8ToCp932("ブリックキャッスル"));
  EXPECT_EQ(world.spawnInterval, 140);
  EXPECT_EQ(world.spawnLimit, 3);
  EXPECT_EQ(progress.progressFlags[1], 1);  // entering the castle
  EXPECT_EQ(world.enemySet, 3);
  EXPECT_EQ(world.loadedEnemySet, 3);
  EXPECT_EQ(world.spawnOff, 0);
  EXPECT_EQ(world.areaFlags[1], 1);
  EXPECT_EQ(world.boxCount, 2);
  EXPECT_EQ(world.boxes[1].contents, 8);
  EXPECT_EQ(world.boxes[1].present, 1);
  EXPECT_EQ(world.keySwitches[0].active, 1);
  EXPECT_EQ(world.keySwitches[2].active, 0);
  EXPECT_EQ(world.keySwitches[4].active, 0);
  EXPECT_EQ(world.movingObjectCount, 3);
  EXPECT_EQ(world.movingObjects[0].x, 640);
  EXPECT_EQ(world.movingObjects[0].y, 960);
  EXPECT_EQ(world.movingObjects[1].x, -96);
  EXPECT_EQ(world.movingObjects[2].x, -1024 * 32);
  EXPECT_EQ(world.movingObjects[2].y, 1024 * 32);
  EXPECT_EQ(world.movingObjects[0].active, 1);
  EXPECT_EQ(pools.enemyCount, 2);
  EXPECT_EQ(pools.enemies[1].x, 1600);
  EXPECT_EQ(pools.enemies[1].y, 320);
  EXPECT_EQ(pools.enemies[1].posY, 320.0);
  EXPECT_EQ(world.bannerTimer, 0);
  EXPECT_EQ(world.bannerWidth, 120);

  // Same area again: no new banner; no spawnable flags means no random spawns.
  auto quiet = plainRoom();
  // Castle_3-3 is in the same area, so the banner timer keeps its 50. Its empty spawnable table
  // turns random spawns off.
  writeRoom("Castle_3-3", *quiet);
  world.bannerTimer = 50;
  ASSERT_EQ(load("Castle_3-3"), 0);
  EXPECT_EQ(world.bannerTimer, 50);
  EXPECT_EQ(world.spawnOff, 1);
  EXPECT_EQ(world.mapId, 43);
}

// Handles are kept while the tileset and background names stay the same. A 256 by 896 tileset is
// cut into 32-pixel tiles, and an empty background name leaves the handle at -1.
TEST_F(Rooms, TilesetAndBackgroundAreReloadedOnlyWhenTheirNameChanges) {
  writePicture("tiles_a.png", 256, 896);
  writePicture("tiles_b.png", 256, 896);
  writePicture("bg_a.png", 640, 480);
  auto r = plainRoom();
  r->tileset = "tiles_a.png";
  r->background = "bg_a.png";
  writeRoom("Main_1-1", *r);
  writeRoom("Main_2-1", *r);
  r->tileset = "tiles_b.png";
  r->background = "";
  writeRoom("Main_3-1", *r);

  ASSERT_EQ(load("Main_1-1"), 0);
  const plat::ImageHandle tile5 = world.tileImages[5], bg = world.backgroundImage;
  int w = 0, h = 0;
  ASSERT_EQ(plat::imageSize(tile5, &w, &h), 0);
  EXPECT_EQ(w, 32);
  EXPECT_NE(bg, -1);
  ASSERT_EQ(load("Main_2-1"), 0);
  EXPECT_EQ(world.tileImages[5], tile5);
  EXPECT_EQ(world.backgroundImage, bg);
  ASSERT_EQ(load("Main_3-1"), 0);
  EXPECT_NE(world.tileImages[5], tile5);
  EXPECT_EQ(plat::imageSize(world.tileImages[5], &w, &h), 0);
  EXPECT_EQ(world.backgroundImage, -1);
}

// Every bad room is refused before the live world is touched: the previous room stays playable.
TEST_F(Rooms, ABadRoomLeavesThePreviousRoomLoaded) {
  auto good = plainRoom();
  good->grid[5][5] = 7;
  good->boxCount = 1;
  good->boxes[0] = {3, 3, 1};
  writeRoom("Main_1-1", *good);
  // A valid encoding of a plain room is the base that each bad case cuts or patches.
  const std::vector<uint8_t> full = bytesOf(*plainRoom());

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty with write = false: no file
    bool write;
  };
  std::vector<Case> cases;
  cases.push_back({"missing file", {}, false});
  // Cuts at the very start, inside the names, inside the grid, two bytes into the enemy count and
  // one byte before the end.
  for (size_t cut : {size_t(0), size_t(3), size_t(10), size_t(1000), kEnemyCountAt + 2, full.size() - 1})
    cases.push_back({"truncated", std::vector<uint8_t>(full.begin(), full.begin() + long(cut)), true});
  auto patched = [&](size_t at, int32_t v) {
    auto b = full;
    patch(b, at, v);
    return b;
  };
  // The box count sits 44 bytes after the enemy count and the object count 64 bytes after that,
  // counted for the encoding of an empty plain room.
  const size_t boxCountAt = kEnemyCountAt + 4 + 36 + 4;
  const size_t objectCountAt = boxCountAt + 4 + 60;
  // Each count is one past its accepted maximum (128 enemies, 16 boxes, 64 objects) or negative,
  // and name lengths of 256 or below zero are refused.
  cases.push_back({"129 enemies", patched(kEnemyCountAt, 129), true});
  cases.push_back({"negative enemy count", patched(kEnemyCountAt, -1), true});
  cases.push_back({"17 boxes", patched(boxCountAt, 17), true});
  cases.push_back({"65 objects", patched(objectCountAt, 65), true});
  cases.push_back({"tileset name of 256", patched(4, 256), true});
  cases.push_back({"negative name length", patched(4, -5), true});
  {
    // Names that point out of the data folder or into a subfolder are refused too.
    auto evil = plainRoom();
    evil->tileset = "..\\..\\x.png";
    cases.push_back({"tileset outside data", bytesOf(*evil), true});
    evil->tileset = "";
    evil->music = "sub/x.mp3";
    cases.push_back({"music in a folder", bytesOf(*evil), true});
  }

  // Before each case a good room is loaded and one of its boxes is taken in memory. The failed
  // load must leave that live change, the grid, the name and the map id of Main_1-1 as they were.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(load("Main_1-1"), 0);
    world.boxes[0].present = 0;  // live changes of the room in play survive too
    fs::remove(dir / "map" / "Main_2-1.map");
    if (c.write) writeBytes("Main_2-1", c.bytes);
    EXPECT_EQ(load("Main_2-1"), -1);
    EXPECT_STREQ(progress.currentMapName.c_str(), "Main_1-1");
    EXPECT_EQ(cell(5, 5), 7);
    EXPECT_EQ(world.mapId, 15);
    EXPECT_EQ(world.a, 1);
    EXPECT_EQ(world.boxCount, 1);
    EXPECT_EQ(world.boxes[0].present, 0);
  }
}

TEST_F(Rooms, NamesThatAreNotRoomNamesNeverReachTheFileSystem) {
  writeRoom("Main_1-1");
  // A well-formed room file outside the map folder must not be reachable.
  {
    std::ofstream f(dir / "Evil_1-1.map", std::ios::binary);
    auto b = bytesOf(*plainRoom());
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // Each name climbs out with either separator, breaks the name pattern or adds the extension;
  // every one must fail and keep Main_1-1.
  for (const char* name : {"..\\Evil_1-1", "../Evil_1-1", "Main_1-1\\..\\..\\Evil_1-1", "Main_10-1", "Main_a-1",
                           "Main_1_1", "_1-1", "Main_1-1.map"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(load("Main_1-1"), 0);
    EXPECT_EQ(load(name), -1);
    EXPECT_STREQ(progress.currentMapName.c_str(), "Main_1-1");
  }
}

// Consumed boxes, pressed switches, defeated bosses and story progress come back on every load.
TEST_F(Rooms, StateFromProgressIsReappliedOnLoad) {
  // Box 3 opened.
  auto boxes = plainRoom();
  boxes->boxCount = 5;
  for (int i = 0; i < 5; ++i) boxes->boxes[i] = {10 + i, 40, i};
  writeRoom("Main_1-1", *boxes);
  // Index 15 is the map id of Main_1-1, so only box 3 of that room comes back absent.
  progress.boxOpened[15][3] = 1;
  ASSERT_EQ(load("Main_1-1"), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(world.boxes[i].present, i == 3 ? 0 : 1) << "box " << i;

  // Switch 1 of the relic's 2-5 pressed: only column 28 opens.
  auto sw = plainRoom();
  for (int c : {26, 28, 30})
    for (int r = 25; r <= 33; ++r) sw->grid[r][c] = kBlock;
  for (int i = 0; i < 3; ++i) sw->switches[i] = {1, 20 + i, 44};
  writeRoom("Relic_2-5", *sw);
  // Switch progress is kept by map id and switch index. Switch 1 being used opens column 28, rows
  // 25 to 33, leaves columns 26 and 30 solid and loads that switch inactive.
  const int relic25 = computeMapId("Relic_2-5");
  progress.switchUsed[relic25][1] = 1;
  ASSERT_EQ(load("Relic_2-5"), 0);
  for (int r = 25; r <= 33; ++r) {
    EXPECT_EQ(cell(26, r), kBlock);
    EXPECT_EQ(cell(28, r), 0);
    EXPECT_EQ(cell(30, r), kBlock);
  }
  EXPECT_EQ(world.keySwitches[0].active, 1);
  EXPECT_EQ(world.keySwitches[1].active, 0);
  EXPECT_EQ(world.keySwitches[2].active, 1);

  // The castle boss: the wall opens and the room stays empty, random spawns included.
  auto boss = plainRoom();
  // Before boss 1 is beaten, the castle room loads its three enemies and keeps random spawns on.
  for (int r = 18; r <= 26; ++r) boss->grid[r][18] = kBlock;
  boss->enemyCount = 3;
  for (int i = 0; i < 3; ++i) boss->enemies[i] = {30 + i, 40, 0};
  boss->spawnable[0] = boss->spawnable[8] = 1;
  writeRoom("Castle_5-1", *boss);
  ASSERT_EQ(load("Castle_5-1"), 0);
  EXPECT_EQ(pools.enemyCount, 3);
  EXPECT_EQ(world.spawnOff, 0);
  EXPECT_EQ(cell(18, 20), kBlock);
  // With the flag set, loading clears enemies and enemy bullets, zeroes the spawnable table, opens
  // column 18 rows 18 to 26 and sets cells (28, 42) and (64, 42) to tile 7.
  progress.bossFlags[1] = 1;
  pools.enemyBulletCount = 1;
  pools.bullets[0].active = 1;
  ASSERT_EQ(load("Castle_5-1"), 0);
  EXPECT_EQ(pools.enemyCount, 0);
  EXPECT_EQ(pools.enemyBulletCount, 0);
  EXPECT_EQ(pools.bullets[0].active, 0);
  EXPECT_EQ(world.spawnOff, 1);
  for (int32_t s : world.spawnable) EXPECT_EQ(s, 0);
  for (int r = 18; r <= 26; ++r) EXPECT_EQ(cell(18, r), 0);
  EXPECT_EQ(cell(28, 42), 7);
  EXPECT_EQ(cell(64, 42), 7);

  // Hub doors of the labyrinth of ties; entering the surface reopens bosses 5 to 15.
  writeRoom("Main_2-2");
  // With progress flags 1 and 5 set, Main_2-2 gets fixed tiles at these cells; the (31, 30) door
  // stays empty because it depends on flag 2.
  progress.progressFlags[1] = 1;
  progress.progressFlags[5] = 1;
  ASSERT_EQ(load("Main_2-2"), 0);
  EXPECT_EQ(cell(31, 12), 177);
  EXPECT_EQ(cell(33, 13), 200);
  EXPECT_EQ(cell(31, 30), 0);  // flag 2 not set
  for (int c = 35; c <= 40; ++c) EXPECT_EQ(cell(c, 36), 20);
  EXPECT_EQ(cell(39, 35), 200);

  auto home = plainRoom();
  for (int r = 38; r <= 45; ++r) home->grid[r][64] = kBlock;
  writeRoom("Home_1-1", *home);
  // Loading Home_1-1 with every boss flag set clears bosses 5 to 15 and sets progress flag 0.
  // Because boss 0 is beaten, it also empties column 64 for rows 38 to 43 but not row 44.
  for (int i = 0; i < 16; ++i) progress.bossFlags[i] = 1;
  ASSERT_EQ(load("Home_1-1"), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(progress.bossFlags[i], i < 5 ? 1 : 0) << "boss " << i;
  EXPECT_EQ(progress.progressFlags[0], 1);
  for (int r = 38; r <= 43; ++r) EXPECT_EQ(cell(64, r), 0);  // boss 0 beaten: the surface opens
  EXPECT_EQ(cell(64, 44), kBlock);
}

TEST_F(Rooms, SecretTilesAreRevealedWithTheTrueSightItemBeforeTheEdits) {
  // Tile 5 has kind 16 and becomes tile 31 once item flag 9 is set, across the whole storage
  // including margin cell (77, 47). The boss-0 edit runs after the reveal, so (64, 40) ends empty.
  // The revealed tile reads as kind 24 through kinds[31].
  auto r = plainRoom();
  r->kinds[5] = 16;
  r->kinds[31] = 24;
  r->grid[10][10] = 5;
  r->grid[47][77] = 5;  // the whole storage, margin included
  r->grid[40][64] = 5;
  writeRoom("Home_1-1", *r);
  progress.bossFlags[0] = 1;  // clears column 64, rows 38..43
  ASSERT_EQ(load("Home_1-1"), 0);
  EXPECT_EQ(cell(10, 10), 5);
  progress.itemFlags[9] = 1;
  ASSERT_EQ(load("Home_1-1"), 0);
  EXPECT_EQ(cell(10, 10), 31);
  EXPECT_EQ(cell(77, 47), 31);
  EXPECT_EQ(cell(64, 40), 0);  // the scripted edit wins over the reveal
  EXPECT_EQ(tileKindAt(10 * 32, 10 * 32), 24);
}

struct MoveCase {
  const char* what;
  const char* from;
  int x, y;
  const char* to;  // nullptr: nothing happens
  int wantX, wantY;
};

TEST_F(Rooms, LeavingThroughAnEdgeLoadsTheNeighbour) {
  for (const char* n : {"Main_1-1", "Main_2-1", "Main_1-2", "Main_2-2"}) writeRoom(n);
  // The player crosses right at x 2401 and arrives at -16, left at -33 and arrives at 2384, down
  // at y 1505 and arrives at -32, up at -65 and arrives at 1472. A diagonal crossing changes both
  // numbers of the name. Without the neighbour's file nothing changes, not even shots, cooldown or
  // ride.
  const MoveCase cases[] = {
      {"left into a missing room", "Main_1-1", -33, 500, nullptr, -33, 500},
      {"up into a missing room", "Main_1-1", 500, -65, nullptr, 500, -65},
      {"right", "Main_1-1", 2401, 500, "Main_2-1", -16, 500},
      {"left", "Main_2-1", -33, 700, "Main_1-1", 2384, 700},
      {"down", "Main_1-1", 300, 1505, "Main_1-2", 300, -32},
      {"diagonal down-right", "Main_1-1", 2401, 1505, "Main_2-2", -16, -32},
      {"up", "Main_2-2", 1000, -65, "Main_2-1", 1000, 1472},
      {"diagonal up-left", "Main_2-2", -33, -65, "Main_1-1", 2384, 1472},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(load(c.from), 0);
    // Shots, effects, a cooldown and a ride are set so the move can be seen to clear them.
    player = PlayerState{};
    player.ridingObject = 2;  // a platform of the room being left
    player.airborne = 1;
    player.velY = 5.0;
    player.shotCooldown = 9;
    player.shotRequest = 1;
    pools.shots[3].active = 1;
    pools.playerShotCount = 1;
    pools.effects[0].active = 1;
    pools.effectCount = 1;
    placePlayer(c.x, c.y);
    const int32_t idBefore = world.mapId;
    changeMap(0);
    EXPECT_EQ(progress.playerX, c.wantX);
    EXPECT_EQ(progress.playerY, c.wantY);
    if (!c.to) {
      EXPECT_STREQ(progress.currentMapName.c_str(), c.from);
      EXPECT_EQ(world.mapId, idBefore);
      EXPECT_EQ(pools.playerShotCount, 1);
      EXPECT_EQ(player.shotCooldown, 9);
      EXPECT_EQ(player.ridingObject, 2);
      continue;
    }
    EXPECT_STREQ(progress.currentMapName.c_str(), c.to);
    EXPECT_EQ(world.mapId, computeMapId(c.to));
    EXPECT_EQ(player.playerXf, c.wantX);
    EXPECT_EQ(player.playerYf, c.wantY);
    EXPECT_EQ(pools.playerShotCount, 0);
    EXPECT_EQ(pools.shots[3].active, 0);
    EXPECT_EQ(pools.effectCount, 0);
    EXPECT_EQ(player.shotCooldown, 0);
    EXPECT_EQ(player.shotRequest, 0);
    EXPECT_EQ(player.ridingObject, -1);  // the new room's platforms are not under the feet
    // Entering from below sets an upward velocity of -13 with the jump cut blocked. Any vertical
    // crossing spends the air jump and air dash, while a sideways one keeps velY.
    if (c.wantY == 1472) {  // entering from below: already rising, nothing left to spend
      EXPECT_EQ(player.velY, -13.0);
      EXPECT_EQ(player.airborne, 1);
      EXPECT_EQ(player.jumpCutBlock, 1);
    } else {
      EXPECT_EQ(player.velY, 5.0);
      EXPECT_EQ(player.jumpCutBlock, 0);
    }
    const bool vertical = c.y < -64 || c.y > 1504;
    EXPECT_EQ(player.airJumpSpent, vertical ? 1 : 0);
    EXPECT_EQ(player.airDashSpent, vertical ? 1 : 0);
  }
}

// changeMap(1) loads the name already in currentMapName. A missing file, a three-byte file or a
// path restores the old name and room, while a valid target is entered without moving the player.
TEST_F(Rooms, ADoorToAMissingOrBadRoomKeepsTheRoomAndItsName) {
  writeRoom("Main_1-1");
  writeBytes("Main_3-3", {1, 2, 3});
  ASSERT_EQ(load("Main_1-1"), 0);
  placePlayer(500, 600);
  for (const char* target : {"Main_4-4", "Main_3-3", "..\\x"}) {
    progress.currentMapName.assign(target);
    changeMap(1);
    EXPECT_STREQ(progress.currentMapName.c_str(), "Main_1-1") << target;
    EXPECT_EQ(progress.playerX, 500);
  }
  writeRoom("Trap_2-2");
  progress.currentMapName.assign("Trap_2-2");
  changeMap(1);
  EXPECT_STREQ(progress.currentMapName.c_str(), "Trap_2-2");
  EXPECT_EQ(world.mapId, 51 + 4 + 1);
  EXPECT_EQ(progress.playerX, 500);  // a door places the player itself
}

// In Demo_9-1 demoLoopRestart returns 0 at x 2304. Past it, the function reloads Demo_1-1 and puts
// the player at (64, 1408).
TEST_F(Rooms, TheDemoRunRestartsAfterItsLastRoom) {
  writeRoom("Demo_1-1");
  writeRoom("Demo_9-1");
  ASSERT_EQ(load("Demo_9-1"), 0);
  placePlayer(2304, 1000);
  EXPECT_EQ(demoLoopRestart(), 0);
  placePlayer(2305, 1000);
  EXPECT_EQ(demoLoopRestart(), 1);
  EXPECT_STREQ(progress.currentMapName.c_str(), "Demo_1-1");
  EXPECT_EQ(progress.playerX, 64);
  EXPECT_EQ(progress.playerY, 1408);
  EXPECT_EQ(world.mapId, 182);
}

}  // namespace
