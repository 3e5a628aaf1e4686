// The binary room file: its parsed form and a strict little-endian reader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "state/grid_size.h"

constexpr int kMaxRoomEnemies = 128, kMaxRoomBoxes = 16, kMaxRoomObjects = 64, kMaxRoomName = 255;

struct RoomEntry { int32_t column, row, value; };  // enemy template, box contents or object kind
struct RoomSwitch { int32_t flag, column, row; };   // flag 1 = present

// One room file, field by field. Names are CP932 bytes without the stored terminator.
struct RoomData {
  int32_t format = 0;
  std::string tileset, background, music;
  int32_t grid[kGridRows][kGridCols] = {};  // [row][column]
  int32_t kinds[256] = {};
  int32_t enemyCount = 0;
  RoomEntry enemies[kMaxRoomEnemies] = {};
  int32_t spawnable[9] = {};
  int32_t enemySet = 0;
  int32_t boxCount = 0;
  RoomEntry boxes[kMaxRoomBoxes] = {};
  RoomSwitch switches[5] = {};
  int32_t objectCount = 0;
  RoomEntry objects[kMaxRoomObjects] = {};
  int32_t areaFlags[8] = {};
};

// Reads the fields in file order and never past a table or the end of the data. strict: each name
// must be exactly its length of non-NUL bytes plus the NUL, and nothing may follow the last field
// (what a lossless dump needs); otherwise a name ends at its first NUL and trailing bytes are ignored.
// 0 ok, -1 with err set.
int parseRoomFile(const uint8_t* data, size_t size, RoomData& out, std::string& err, bool strict);

// 1 when a name read from a data file stays inside its folder: no '/', '\', ':' and no "..",
// read as CP932 (a 0x5C trail byte of a double-byte character is not a separator).
int plainFileName(const char* name);
