// The size of a room: the stored grid, the playable part and its size in pixels.
#pragma once

constexpr int kTileSize = 32;                      // pixels per cell side
constexpr int kGridCols = 78, kGridRows = 48;      // storage (the room file's grid)
constexpr int kRoomCols = 76, kRoomRows = 47;      // playable
constexpr int kRoomW = kRoomCols * kTileSize, kRoomH = kRoomRows * kTileSize;  // 2432 x 1504
