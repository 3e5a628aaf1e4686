// The live world: the current room's grid and tables, the area's properties, the camera.
#pragma once
#include <cstdint>
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "state/grid_size.h"


struct TreasureBox { int32_t column, row, contents, present; };
struct KeySwitch { int32_t column, row, active; };
// shownX, shownY: where it stood before this frame's move, which is where it is drawn.
struct MovingObject { int32_t x, y, kind, active, shownX, shownY; };

// The room lives until the next room load; the area's part (prefix, name, properties, banner,
// thumbnails) while the prefix stays the same.
struct WorldState {
  int32_t tileMap[kGridCols * kGridRows] = {};  // column by column: cell (c, r) at c * 48 + r
  int32_t tileKind[256] = {};
  plat::ImageHandle tileImages[224] = {};
  int32_t tileAnimTick = 0, tileAnimFrame = 0, tileWaveOffset = 0, tileWaveStep = 1, tileWaveCount = 0;

  TreasureBox boxes[16] = {};
  int32_t boxCount = 0;
  KeySwitch keySwitches[5] = {};
  MovingObject movingObjects[64] = {};
  int32_t movingObjectCount = 0;
  int32_t movingObjectTimer = 0;

  int32_t spawnable[9] = {};
  int32_t spawnOff = 0;
  int32_t enemySet = 0;
  int32_t loadedEnemySet = -1;  // the set whose templates are loaded (-1 = none yet)
  int32_t spawnTimer = 0;       // frames since the last random spawn attempt
  int32_t areaFlags[8] = {};    // AreaFlag

  TextBuffer tilesetName, backgroundName;
  plat::ImageHandle backgroundImage = -1;
  plat::ImageHandle bannerImage = -1;
  int32_t bannerWidth = 0, bannerTimer = -1;
  plat::ImageHandle areaMapImages[81];  // all -1 after resetWorld

  TextBuffer areaPrefix, areaName;
  int32_t areaBaseId = 0, areaColumns = 0, areaRows = 0, spawnInterval = 0, spawnLimit = 0;
  int32_t mapId = 0, a = 0, b = 0;
  TextBuffer loadedMapName;  // the room now in the live world ("" before the first load)

  int32_t cameraX = 0, cameraY = 0;
};
extern WorldState world;

inline int32_t& cell(int c, int r) { return world.tileMap[c * kGridRows + r]; }
// Start values (empty grid, names, handles); the pictures of the last room are released.
void resetWorld();
