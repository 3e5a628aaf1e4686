// Wall switches and the scripted tile edits: the switch, boss and progress lists.
#include "world/switches.h"

#include "world/boss_arenas.h"

#include <cstring>

#include "app/resources.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/hud_state.h"
#include "world/area_table.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"
#include "state/world_state.h"

namespace {

// The lists are keyed by the area's display name.
constexpr AreaId kHome = AreaId::Home, kPractice = AreaId::Practice, kSlime = AreaId::Slime,
                 kMain = AreaId::Main, kCastle = AreaId::Castle, kTrap = AreaId::Trap,
                 kInertia = AreaId::Inertia, kRelic = AreaId::Relic, kLabyrinth = AreaId::Labyrinth,
                 kHidden = AreaId::Hidden;

// Writes value into columns c1..c2 of rows r1..r2 (0 clears).
using Fill = TileFill;

// Each helper builds one TileFill rectangle, inclusive at both ends; a column clear such as
// clearCol(29, 37, 44) empties 8 cells of column 29. Coordinates are narrowed to int8_t, which
// holds every column and row of the 78 x 48 storage.
constexpr Fill clearCol(int c, int r1, int r2) { return {int8_t(c), int8_t(c), int8_t(r1), int8_t(r2), 0}; }
constexpr Fill clearRow(int r, int c1, int c2) { return {int8_t(c1), int8_t(c2), int8_t(r), int8_t(r), 0}; }
// Writes value v into the single cell (c, r); the value is narrowed to int16_t.
constexpr Fill put(int c, int r, int v) { return {int8_t(c), int8_t(c), int8_t(r), int8_t(r), int16_t(v)}; }

// Here number is the switch slot (0..3) that pressSwitch passes on, and fillCount must equal the
// fills listed, since apply reads only that many. Relic "2-5" has three entries, so each of its
// three switches opens a different column of the same room.
const RoomEdit kSwitchEdits[] = {
    {kHome, "1-2", 0, 6, {put(66, 8, 0), put(66, 9, 0), put(68, 8, 0), put(68, 9, 0),
                          put(67, 8, kIndexDungeonGate), put(67, 9, kIndexDungeonGateLower)}},
    {kSlime, "2-1", 0, 2, {clearRow(12, 22, 25), clearRow(12, 29, 32)}},
    {kCastle, "4-3", 0, 10, {put(30, 30, kIndexStepLeft), put(31, 30, kIndexStepRight),
                             put(30, 33, kIndexStepLeft), put(31, 33, kIndexStepRight),
                             put(30, 36, kIndexStepLeft), put(31, 36, kIndexStepRight),
                             put(30, 39, kIndexStepLeft), put(31, 39, kIndexStepRight),
                             put(30, 42, kIndexStepLeft), put(31, 42, kIndexStepRight)}},
    {kTrap, "3-1", 0, 1, {clearRow(34, 54, 57)}},
    {kInertia, "1-1", 0, 1, {clearRow(13, 20, 23)}},
    {kRelic, "3-3", 0, 1, {clearCol(29, 37, 44)}},
    {kRelic, "2-3", 0, 1, {clearCol(18, 25, 33)}},
    {kRelic, "1-2", 0, 1, {clearCol(46, 13, 21)}},
    {kRelic, "4-1", 0, 1, {clearCol(33, 25, 33)}},
    {kRelic, "4-2", 0, 1, {clearRow(22, 51, 54)}},
    {kRelic, "5-3", 0, 1, {clearCol(59, 37, 44)}},
    {kRelic, "5-5", 0, 1, {clearCol(41, 25, 32)}},
    {kRelic, "2-5", 0, 1, {clearCol(26, 25, 33)}},
    {kRelic, "2-5", 1, 1, {clearCol(28, 25, 33)}},
    {kRelic, "2-5", 2, 1, {clearCol(30, 25, 33)}},
    {kHidden, "6-5", 0, 1, {clearRow(23, 31, 34)}},
    {kHidden, "4-4", 0, 1, {clearCol(26, 26, 33)}},
    {kHidden, "4-6", 0, 1, {clearRow(23, 54, 57)}},
};

// Boss 12's entry also sets progressFlags[7] (see applyBossEdits).
const RoomEdit kBossEdits[] = {
    {kSlime, "3-3", 0, 1, {clearCol(53, 31, 42)}},
    {kCastle, "5-1", 1, 3, {clearCol(18, 18, 26), put(28, 42, kIndexSaveCrystal),
                            put(64, 42, kIndexSaveCrystal)}},
    {kTrap, "3-2", 2, 1, {clearCol(56, 3, 10)}},
    {kInertia, "5-5", 3, 1, {clearCol(57, 35, 44)}},
    {kRelic, "1-5", 4, 1, {clearCol(18, 30, 38)}},
    {kLabyrinth, "1-3", 5, 1, {clearRow(31, 64, 67)}},
    {kLabyrinth, "3-5", 6, 1, {clearCol(57, 2, 10)}},
    {kLabyrinth, "5-3", 7, 1, {clearCol(18, 31, 40)}},
    {kLabyrinth, "3-1", 8, 1, {clearCol(18, 39, 44)}},
    {kHidden, "1-3", 9, 3, {clearCol(18, 18, 26), put(28, 42, kIndexSaveCrystal),
                            put(64, 42, kIndexSaveCrystal)}},
    {kHidden, "4-1", 10, 1, {clearCol(56, 3, 10)}},
    {kHidden, "3-6", 11, 1, {clearCol(57, 35, 44)}},
    {kHidden, "6-6", 12, 1, {clearCol(18, 30, 38)}},
    {kMain, "4-3", 13, 1, {clearCol(53, 31, 42)}},
};

// Progress edits: applied in order when the flag is 1. number = progressFlags index, or -1 for
// bossFlags[0].
const RoomEdit kProgressEdits[] = {
    {kHome, "1-1", -1, 1, {clearCol(64, 38, 43)}},
    {kPractice, "1-1", 0, 2, {put(2, 11, kIndexSurfaceDoor), put(2, 12, kIndexSurfaceDoorLower)}},
    {kPractice, "1-2", 7, 2, {put(23, 38, kIndexBlock), put(24, 38, kIndexBlock)}},
    {kMain, "2-2", 1, 4, {put(31, 12, kIndexHubDoorCastle), put(31, 13, kIndexHubDoorCastleLower),
                          put(33, 12, kIndexStoneDoor), put(33, 13, kIndexStoneDoorLower)}},
    {kMain, "2-2", 2, 4, {put(31, 30, kIndexHubDoorTrap), put(31, 31, kIndexHubDoorTrapLower),
                          put(33, 30, kIndexStoneDoor), put(33, 31, kIndexStoneDoorLower)}},
    {kMain, "2-2", 3, 4, {put(44, 12, kIndexHubDoorInertia), put(44, 13, kIndexHubDoorInertiaLower),
                          put(42, 12, kIndexStoneDoor), put(42, 13, kIndexStoneDoorLower)}},
    {kMain, "2-2", 4, 4, {put(44, 30, kIndexHubDoorRelic), put(44, 31, kIndexHubDoorRelicLower),
                          put(42, 30, kIndexStoneDoor), put(42, 31, kIndexStoneDoorLower)}},
    {kMain, "2-2", 5, 5, {{35, 40, 36, 36, kIndexOneWayMiddle}, put(36, 34, kIndexSurfaceDoor),
                          put(36, 35, kIndexSurfaceDoorLower), put(39, 34, kIndexStoneDoor),
                          put(39, 35, kIndexStoneDoorLower)}},
    {kMain, "2-2", 6, 5, {{35, 40, 10, 10, kIndexOneWayMiddle}, put(36, 8, kIndexSurfaceDoor),
                          put(36, 9, kIndexSurfaceDoorLower), put(39, 8, kIndexStoneDoor),
                          put(39, 9, kIndexStoneDoorLower)}},
};

}  // namespace

// The count comes from each array's size, so adding or removing table entries needs no other
// change here.
const RoomEdit* editList(EditList which, int& n) {
  switch (which) {
    case EditList::Switch: n = int(sizeof kSwitchEdits / sizeof kSwitchEdits[0]); return kSwitchEdits;
    case EditList::Boss: n = int(sizeof kBossEdits / sizeof kBossEdits[0]); return kBossEdits;
    // Progress breaks out instead of returning, so a value outside the three cases also gets the
    // progress list rather than leaving n unset.
    case EditList::Progress: break;
  }
  n = int(sizeof kProgressEdits / sizeof kProgressEdits[0]);
  return kProgressEdits;
}

namespace {

// A room matches when the last three characters of the current map name equal e.map (a map name
// ending in "2-5" matches "2-5") and the live area name equals the area's display name. Names
// shorter than three characters never match.
bool inThisRoom(const RoomEdit& e) {
  const char* name = progress.currentMapName.c_str();
  size_t n = std::strlen(name);
  return n >= 3 && std::strcmp(name + n - 3, e.map) == 0 && world.areaName == areaNameCp932(e.area);
}

// cell() indexes the grid directly, so every fill in the tables must lie inside the 78 x 48
// storage.
void apply(const RoomEdit& e) {
  for (int i = 0; i < e.fillCount; ++i) {
    const Fill& f = e.fills[i];
    for (int c = f.c1; c <= f.c2; ++c)
      for (int r = f.r1; r <= f.r2; ++r) cell(c, r) = f.value;
  }
}

}  // namespace

// The whole list is scanned, so the same switch number can drive edits in many rooms; only the
// entries for the room now loaded are applied.
void applySwitchEdits(int switchNumber) {
  for (const RoomEdit& e : kSwitchEdits)
    if (e.number == switchNumber && inThisRoom(e)) apply(e);
}

void applyBossEdits(int bossNumber) {
  // kBossEdits is indexed directly by boss number, so its 14 entries must stay in number order
  // 0..13. Nothing happens unless that boss's flag is already set.
  if (bossNumber < 0 || bossNumber > 13 || progress.bossFlags[bossNumber] == 0) return;
  const RoomEdit& e = kBossEdits[bossNumber];
  if (!inThisRoom(e)) return;
  // progressFlags[7] is the flag read by the Practice "1-2" entry of kProgressEdits, so from then
  // on that room gets its two blocks.
  if (bossNumber == 12) progress.progressFlags[7] = 1;
  apply(e);
  openArenaGate(bossNumber);
  // The boss's room stays empty.
  clearPool(kPoolBullets);
  clearPool(kPoolEnemies);
  world.spawnTimer = 0;
  for (int32_t& s : world.spawnable) s = 0;
  world.spawnOff = 1;
  hud.enemyBarTimer = 0;
}

void applyProgressEdits() {
  for (const RoomEdit& e : kProgressEdits) {
    // A number of -1 selects bossFlags[0]; only a flag of exactly 1 applies the edit, so other
    // nonzero values are ignored.
    int32_t flag = e.number < 0 ? progress.bossFlags[0] : progress.progressFlags[e.number];
    // Entries apply in table order, so each set flag for Main "2-2" adds its own pair of doors in
    // the same pass.
    if (flag == 1 && inThisRoom(e)) apply(e);
  }
}

int32_t switchReferenceColumn() {
  // The probe point leans toward the direction of travel. At playerX 100, moving right gives (100
  // + 48) / 32 = 4, standing still gives 132 / 32 = 4, and moving left gives 116 / 32 = 3.
  int offset = player.velX > 0 ? 48 : player.velX < 0 ? 16 : 32;
  return (progress.playerX + offset) / 32;
}

int touchedSwitch() {
  const int32_t column = switchReferenceColumn();
  // Three rows are sampled down the player's height. At playerY 40 they are 48 / 32 = 1, 72 / 32 =
  // 2 and 96 / 32 = 3.
  const int32_t rows[3] = {(progress.playerY + 8) / 32, (progress.playerY + 32) / 32,
                           (progress.playerY + 56) / 32};
  // Only slots 0..3 are checked, and the first switch that matches decides the result.
  for (int i = 0; i < 4; ++i) {
    const KeySwitch& s = world.keySwitches[i];
    if (s.active != 1 || s.column != column || (s.row != rows[0] && s.row != rows[1] && s.row != rows[2]))
      continue;
    // When the matching switch's cell has a kind above kTileObjectVisible, the result is -1 and
    // later slots are not tried.
    return cellKind(s.column, s.row) > kTileObjectVisible ? -1 : i;
  }
  return -1;
}

// Setting active to 0 first keeps touchedSwitch from returning this switch again. The slot index
// also serves as the switch number for the edit list.
void pressSwitch(int i) {
  world.keySwitches[i].active = 0;
  hud.enemyBarTimer = 0;
  playSe(res.se_keyswitch);
  applySwitchEdits(i);
  // The press is recorded only for a mapId in 0..199, the rows of switchUsed.
  if (world.mapId >= 0 && world.mapId < 200) progress.switchUsed[world.mapId][i] = 1;
}
