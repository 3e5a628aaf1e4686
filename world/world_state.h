// The live world: the current room's grid and tables, the area's properties, the camera.
#pragma once
#include <cstdint>
#include "app/text_buffer.h"
#include "platform/platform.h"

constexpr int kGridCols = 78, kGridRows = 48;      // storage
constexpr int kRoomCols = 76, kRoomRows = 47;      // playable
constexpr int kRoomW = 2432, kRoomH = 1504;        // pixels

struct TreasureBox { int32_t column, row, contents, present; };
struct KeySwitch { int32_t column, row, active; };
struct MovingObject { int32_t x, y, kind, active; };

struct WorldState {
  int32_t tileMap[kGridCols * kGridRows];  // column by column: cell (c, r) at c * 48 + r
  int32_t tileKind[256];
  plat::ImageHandle tileImages[224];
  int32_t tileAnimTick, tileAnimFrame, tileWaveOffset, tileWaveStep, tileWaveCount;

  TreasureBox boxes[16];
  int32_t boxCount;
  KeySwitch keySwitches[5];
  MovingObject movingObjects[64];
  int32_t movingObjectCount;
  int32_t movingObjectTimer;

  int32_t spawnable[9];
  int32_t spawnOff;
  int32_t enemySet;
  int32_t loadedEnemySet;  // the set whose templates are loaded (-1 = none yet)
  int32_t spawnTimer;      // frames since the last random spawn attempt
  int32_t areaFlags[8];

  TextBuffer tilesetName, backgroundName;
  plat::ImageHandle backgroundImage;
  plat::ImageHandle bannerImage;
  int32_t bannerWidth, bannerTimer;
  plat::ImageHandle areaMapImages[81];

  TextBuffer areaPrefix, areaName;
  int32_t areaBaseId, areaColumns, areaRows, spawnInterval, spawnLimit;
  int32_t mapId, a, b;
  TextBuffer loadedMapName;  // the room now in the live world ("" before the first load)

  int32_t cameraX, cameraY;
};
extern WorldState world;

inline int32_t& cell(int c, int r) { return world.tileMap[c * kGridRows + r]; }
void resetWorld();  // start values (empty grid, names, handles)
