// The live world record, the area table, loading a room and moving between rooms.
#include "world/area.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/music.h"
#include "state/movement_rules.h"
#include "state/pools.h"
#include "state/progress.h"
#include "world/room_file.h"
#include "world/switches.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"
#include "state/world_state.h"

namespace {


// Plain ASCII tests, independent of locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// Nothing but a room name may reach the file system.
bool validRoomName(const char* name) {
  // Accepts only letters, then '_', a digit, '-' and a digit. For example, in "Cave_3-2" (n=8)
  // index 4 is '_', 5 is '3', 6 is '-' and 7 is '2'. Each digit is one character, so a 0 passes
  // here, and no slash or dot can pass.
  size_t n = std::strlen(name);
  if (n < 5 || n > 255) return false;
  if (!isDigit(name[n - 3]) || name[n - 2] != '-' || !isDigit(name[n - 1]) || name[n - 4] != '_')
    return false;
  for (size_t i = 0; i + 4 < n; ++i)
    if (!isLetter(name[i])) return false;
  return isLetter(name[0]);
}

namespace {

// The prefix keeps its trailing underscore, as in "Cave_", matching the name minus its last three
// characters.
const AreaInfo* areaRow(const std::string& prefix) {
  for (const AreaInfo& a : kAreaTable)
    if (prefix == a.prefix) return &a;
  return nullptr;
}

}  // namespace

// True only when the prefix is in the table and both digits lie in 1..columns and 1..rows. In an
// area of 4 columns, "Cave_5-1" is false.
bool roomOfTheWorld(const char* name) {
  if (!name || !validRoomName(name)) return false;
  const size_t n = std::strlen(name);
  const AreaInfo* row = areaRow(std::string(name, n - 3));
  const int a = name[n - 3] - '0', b = name[n - 1] - '0';
  return row && a >= 1 && a <= row->columns && b >= 1 && b <= row->rows;
}

namespace {

// The relative path is "\map\NAME.map", resolved by dataPath. Callers validate the name first.
TextBuffer roomPath(const char* name) {
  TextBuffer rel("\\map\\");
  rel.append(name).append(".map");
  return dataPath(rel.c_str());
}

// Tile images count as empty at 0, unlike the other images, which releaseImage resets to -1.
void releaseTileImages() {
  for (plat::ImageHandle& h : world.tileImages) {
    if (h > 0) plat::deleteImage(h);
    h = 0;
  }
}

void releaseImage(plat::ImageHandle& h, plat::ImageHandle emptyValue) {
  if (h > 0) plat::deleteImage(h);
  h = emptyValue;
}

// Enemies and moving objects may stand off the grid, as the file places them; a cell further out
// than this is held here, so that the pixel position and every later step stay inside int.
constexpr int32_t kPlacedCellReach = 1024;
// Column 5 becomes 5*kTileSize, while column 5000 is held to 1024*kTileSize.
int32_t scaled(int32_t v) { return std::clamp(v, -kPlacedCellReach, kPlacedCellReach) * kTileSize; }

// Drops one trailing '_', so "Cave_" becomes "Cave". An empty prefix stays empty.
std::string stemOf(const std::string& prefix) {
  return prefix.empty() || prefix.back() != '_' ? prefix : prefix.substr(0, prefix.size() - 1);
}

}  // namespace

// Either hook may be null; loadArea tests each one before calling it.
RoomEnemyHooks roomEnemyHooks;

void setRoomEnemyHooks(const RoomEnemyHooks& hooks) { roomEnemyHooks = hooks; }

const char* areaNameCp932(AreaId a) {
  // The whole table is converted once, on first use, and cached for the life of the program.
  static const std::string* names = [] {
    static std::string converted[kAreaCount];
    for (int i = 0; i < kAreaCount; ++i) converted[i] = plat::utf8ToCp932(kAreaTable[i].nameUtf8);
    return converted;
  }();
  return names[static_cast<int>(a)].c_str();
}

// Returns -1 for an invalid name or an unknown prefix. With baseId 20 and 4 columns, "X_3-2" gives
// 20 + (2-1)*4 + (3-1) = 26. The digits are not checked against the area's size here.
int32_t computeMapId(const char* mapName) {
  if (!mapName || !validRoomName(mapName)) return -1;
  size_t n = std::strlen(mapName);
  const AreaInfo* row = areaRow(std::string(mapName, n - 3));
  if (!row) return -1;
  return row->baseId + (mapName[n - 1] - '0' - 1) * row->columns + (mapName[n - 3] - '0' - 1);
}

void loadAreaMapImages(const char* stem) {
  // Old images are released first, so an area with no grid, or one larger than 81 cells, is left
  // with none.
  for (plat::ImageHandle& h : world.areaMapImages) releaseImage(h, -1);
  int cols = world.areaColumns, rows = world.areaRows;
  if (cols <= 0 || rows <= 0 || cols * rows > 81) return;
  TextBuffer rel("\\data\\MapData_");
  rel.append(stem).append(".png");
  plat::loadImageStrip(dataPath(rel.c_str()).c_str(), cols * rows, cols, rows, 76, 47,
                       world.areaMapImages);
}

// Returns 0 on success. On failure it returns -1 and, once any room has been loaded, restores
// currentMapName to that room.
int loadArea() {
  const std::string name = progress.currentMapName.c_str();
  // Parse everything first: a bad room leaves the live world (and its name) untouched.
  auto room = std::make_unique<RoomData>();
  std::vector<uint8_t> bytes;
  std::string err;
  const std::string prefix = name.size() >= 3 ? name.substr(0, name.size() - 3) : std::string();
  const AreaInfo* row = areaRow(prefix);
  int32_t a = 0, b = 0, mapId = -1;
  // Short-circuit order matters: the name is validated before it builds a path, and the asset
  // names are checked with plainFileName before any of them is used to build a path.
  bool ok = validRoomName(name.c_str()) &&
            plat::readWholeFile(roomPath(name.c_str()).c_str(), plat::FileKind::kRoom, bytes) == 0 &&
            parseRoomFile(bytes.data(), bytes.size(), *room, err, false) == 0 &&
            plainFileName(room->tileset.c_str()) && plainFileName(room->background.c_str()) &&
            plainFileName(room->music.c_str());
  if (ok) {
    a = name[name.size() - 3] - '0';
    b = name[name.size() - 1] - '0';
    // An unknown prefix keeps the area properties as they were.
    int32_t base = row ? row->baseId : world.areaBaseId;
    int32_t cols = row ? row->columns : world.areaColumns;
    mapId = base + (b - 1) * cols + (a - 1);
    ok = mapId >= 0 && mapId < 200;  // the per-room progress tables hold 200 rooms
  }
  if (!ok) {
    // A file that is there but does not read as a room is said; a missing one is a door to nowhere.
    if (validRoomName(name.c_str()) && fileExists(roomPath(name.c_str())))
      plat::warnOnce(plat::toHostPath(roomPath(name.c_str()).c_str()),
                     "map/" + plat::printable(name) + ".map is not a room file the game can read");
    // Before the first successful load there is nothing to restore, and the bad name stays.
    if (world.loadedMapName.length() > 0) progress.currentMapName.assign(world.loadedMapName.c_str());
    return -1;
  }

  // 1. Reset.
  std::memset(world.tileMap, 0, sizeof world.tileMap);
  resetTileAnimation();
  clearPool(kPoolEnemies);
  world.spawnTimer = 0;
  clearPool(kPoolPickups);
  std::memset(world.boxes, 0, sizeof world.boxes);
  world.boxCount = 0;
  std::memset(world.movingObjects, 0, sizeof world.movingObjects);
  world.movingObjectCount = 0;
  // Nobody stands on the old room's platforms; a room without any would never clear this.
  player.ridingObject = -1;
  clearPool(kPoolTimedTiles);
  world.movingObjectTimer = 0;

  // 2. The file's fields.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c) cell(c, r) = room->grid[r][c];
  std::memcpy(world.tileKind, room->kinds, sizeof world.tileKind);
  std::memcpy(world.spawnable, room->spawnable, sizeof world.spawnable);
  world.enemySet = room->enemySet;
  for (int i = 0; i < room->boxCount; ++i)
    world.boxes[i] = TreasureBox{room->boxes[i].column, room->boxes[i].row, room->boxes[i].value, 1};
  world.boxCount = room->boxCount;
  // All five switches are copied, but progress tracks only the first four; switch 4 is set
  // inactive again in step 13.
  for (int i = 0; i < 5; ++i)
    world.keySwitches[i] =
        KeySwitch{room->switches[i].column, room->switches[i].row, room->switches[i].flag == 1 ? 1 : 0};
  std::memcpy(world.areaFlags, room->areaFlags, sizeof world.areaFlags);

  // 3. Tileset: 224 cells of 32 x 32, 8 per row.
  if (!(world.tilesetName == room->tileset.c_str())) {
    world.tilesetName.assign(room->tileset.c_str());
    releaseTileImages();
    if (!room->tileset.empty()) {
      TextBuffer rel("\\data\\");
      rel.append(room->tileset.c_str());
      plat::loadImageStrip(dataPath(rel.c_str()).c_str(), kTilesetCells, 8, kTilesetCells / 8, kTileSize, kTileSize,
                          world.tileImages);
    }
  }
  // 4. Background.
  if (!(world.backgroundName == room->background.c_str())) {
    world.backgroundName.assign(room->background.c_str());
    releaseImage(world.backgroundImage, -1);
    if (!room->background.empty()) {
      TextBuffer rel("\\data\\");
      rel.append(room->background.c_str());
      world.backgroundImage = plat::loadImage(dataPath(rel.c_str()).c_str());
    }
  }
  // 5. Music.
  changeAreaMusic(room->music.c_str());
  // 6. Enemy templates, only when the set changes.
  if (world.enemySet != world.loadedEnemySet) {
    world.loadedEnemySet = world.enemySet;
    if (roomEnemyHooks.loadSet) roomEnemyHooks.loadSet(world.enemySet);
  }
  // 7.
  revealHiddenTiles();
  // 8. Area change.
  if (!(world.areaPrefix == prefix.c_str())) {
    world.areaPrefix.assign(prefix.c_str());
    world.areaName.assign("");
    if (row) {
      world.areaName.assign(areaNameCp932(static_cast<AreaId>(row - kAreaTable)));
      world.areaBaseId = row->baseId;
      world.areaColumns = row->columns;
      world.areaRows = row->rows;
      world.spawnInterval = row->spawnInterval;
      world.spawnLimit = row->spawnLimit;
      // A negative entryFlag sets no flag.
      if (row->entryFlag >= 0) progress.progressFlags[row->entryFlag] = 1;
      // Entering Home_ clears bossFlags 5 to 15 on each entry from another area.
      if (prefix == "Home_")
        for (int i = 5; i <= 15; ++i) progress.bossFlags[i] = 0;
    }
    const std::string stem = stemOf(prefix);
    releaseImage(world.bannerImage, -1);
    TextBuffer rel("\\data\\MapName_");
    rel.append(stem.c_str()).append(".png");
    world.bannerImage = plat::loadImage(dataPath(rel.c_str()).c_str());
    int w = 0, h = 0;
    // When the banner has no size, its old width and timer are kept.
    if (plat::imageSize(world.bannerImage, &w, &h) == 0) {
      world.bannerWidth = w;
      world.bannerTimer = 0;
    }
    loadAreaMapImages(stem.c_str());
  }
  // 9.
  world.a = a;
  world.b = b;
  world.mapId = mapId;
  world.loadedMapName.assign(name.c_str());
  // 10. Enemies from the file.
  pools.enemyCount = room->enemyCount;
  for (int j = 0; j < room->enemyCount; ++j) {
    EnemyRecord& e = pools.enemies[j];
    e.x = scaled(room->enemies[j].column);
    e.y = scaled(room->enemies[j].row);
    e.posX = e.x;
    e.posY = e.y;
    if (roomEnemyHooks.place) roomEnemyHooks.place(j, room->enemies[j].value);
  }
  // 11. Moving objects.
  for (int i = 0; i < room->objectCount; ++i) {
    const int32_t x = scaled(room->objects[i].column), y = scaled(room->objects[i].row);
    // The last two fields repeat the start position.
    world.movingObjects[i] = MovingObject{x, y, room->objects[i].value, 1, x, y};
  }
  world.movingObjectCount = room->objectCount;
  // 12. Opened boxes stay open.
  for (int i = 0; i < 16; ++i)
    if (progress.boxOpened[mapId][i] == 1) world.boxes[i].present = 0;
  // 13. Pressed switches stay pressed, with their edits.
  for (int i = 0; i < 4; ++i)
    if (progress.switchUsed[mapId][i] == 1) {
      world.keySwitches[i].active = 0;
      applySwitchEdits(i);
    }
  world.keySwitches[4].active = 0;
  // 14.
  world.spawnOff = 1;
  for (int32_t s : world.spawnable)
    if (s != 0) world.spawnOff = 0;
  // 15, 16.
  for (int boss = 0; boss < 16; ++boss) applyBossEdits(boss);
  applyProgressEdits();
  return 0;
}

// Tests the name and that the file exists; the file is not parsed.
int roomFileExists(const char* name) {
  return validRoomName(name) && fileExists(roomPath(name)) ? 1 : 0;
}

// A nonzero useCurrentName loads currentMapName as it is, as a door does. Zero derives a neighbour
// from the edges the player has passed.
void changeMap(int useCurrentName) {
  std::string name = progress.currentMapName.c_str();
  if (!useCurrentName) {
    if (!validRoomName(name.c_str())) return;
    int a = name[name.size() - 3] - '0', b = name[name.size() - 1] - '0';
    // Leaving "Cave_3-2" past the right edge gives "Cave_4-2". From column 9 it gives "Cave_10-2",
    // which validRoomName rejects, so the player stays.
    if (progress.playerX > move_rules::kLeaveRightX) a += 1;
    if (progress.playerX < move_rules::kLeaveLeftX) a -= 1;
    if (progress.playerY > move_rules::kLeaveBottomY) b += 1;
    if (progress.playerY < move_rules::kLeaveTopY) b -= 1;
    name = name.substr(0, name.size() - 3) + std::to_string(a) + "-" + std::to_string(b);
  }
  // On an edge exit the name was never stored, so currentMapName is already the current room.
  if (!roomFileExists(name.c_str())) {
    // A door to nowhere keeps the room that is loaded, and its name.
    if (useCurrentName && world.loadedMapName.length() > 0)
      progress.currentMapName.assign(world.loadedMapName.c_str());
    return;
  }
  progress.currentMapName.assign(name.c_str());
  if (loadArea() != 0) return;

  using namespace move_rules;
  // Only an axis that has passed an edge is moved to the entering side; the other keeps its value.
  if (progress.playerX < kLeaveLeftX) progress.playerX = kEnterFromRightX;
  else if (progress.playerX > kLeaveRightX) progress.playerX = kEnterFromLeftX;
  // The air jump and air dash are marked spent, so neither can be used during the crossing.
  if (progress.playerY < kLeaveTopY) {
    progress.playerY = kEnterFromBelowY;
    player.airborne = 1;
    player.velY = kEnterFromBelowVel;
    player.airJumpSpent = player.airDashSpent = 1;
    player.jumpCutBlock = 1;  // the rise into the room cannot be cut short
  } else if (progress.playerY > kLeaveBottomY) {
    progress.playerY = kEnterFromAboveY;
    player.airJumpSpent = player.airDashSpent = 1;
  }
  // The float position is synced to the new integer position.
  player.playerXf = progress.playerX;
  player.playerYf = progress.playerY;

  // Enemies and pickups were already cleared by loadArea; this clears the remaining pools.
  clearPool(kPoolShots);
  clearPool(kPoolBullets);
  clearPool(kPoolEffects);
  player.shotCooldown = 0;
  player.shotRequest = 0;
}

// Returns 1 after a restart and 0 otherwise. The restart happens only in the area whose name
// equals the fixed string, in a room ending "9-1", past x 2304.
int demoLoopRestart() {
  if (!(world.areaName == "\x83\x66\x83\x82\x83\x7D\x83\x62\x83\x76")) return 0;
  const char* name = progress.currentMapName.c_str();
  size_t n = std::strlen(name);
  if (n < 3 || std::strcmp(name + n - 3, "9-1") != 0 || progress.playerX <= 2304) return 0;
  progress.currentMapName.assign("Demo_1-1");
  progress.playerX = 64;
  progress.playerY = 1408;
  player.playerXf = 64;
  player.playerYf = 1408;
  loadArea();
  // changeMap(0) then reloads Demo_1-1, or a neighbour if (64, 1408) lies past an edge, and clears
  // shots, bullets and effects.
  changeMap(0);
  return 1;
}
