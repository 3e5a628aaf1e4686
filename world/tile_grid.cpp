// Tile kinds, timed tiles, the secret-tile reveal and the tile animation counters.
#include "world/tile_grid.h"

#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/tile_indices.h"

namespace {

// Kind of a stored tile index; indices outside the kind table (a bad file) count as empty.
int32_t kindOfIndex(int32_t index) { return (index >= 0 && index < 256) ? world.tileKind[index] : 0; }

}  // namespace

// Takes pixel coordinates in 32-pixel cells and returns 0 outside the room's pixel size. For
// example, (100, 70) reads cell (3, 2).
int32_t tileKindAt(int x, int y) {
  if (x < 0 || x > kRoomW - 1 || y < 0 || y > kRoomH - 1) return 0;
  return kindOfIndex(cell(x / 32, y / 32));
}

int32_t cellKind(int32_t column, int32_t row) {
  if (column < 0 || column >= kGridCols || row < 0 || row >= kGridRows) return 0;
  return kindOfIndex(cell(column, row));
}

// Works only with the true-sight item, rewriting every secret-kind cell in the full storage grid
// at once.
void revealHiddenTiles() {
  if (progress.itemFlags[kItemTrueEye] == 0) return;
  for (int32_t& v : world.tileMap)
    if (kindOfIndex(v) == kTileSecret) v = kIndexRevealedFoothold;
}

void addTimedTile(int column, int row, int frames) {
  if (column < 0 || column >= kGridCols || row < 0 || row >= kGridRows) return;
  int slot = findFreeSlot(kPoolTimedTiles);
  // If the pool is full, the cell is left unchanged, so the block appears only when its removal is
  // scheduled.
  if (slot < 0) return;
  pools.timedTiles[slot] = TimedTile{column, row, frames, 1};
  ++pools.timedTileCount;
  cell(column, row) = kIndexBlock;
}

int timedTileSlotFree() { return findFreeSlot(kPoolTimedTiles) >= 0 ? 1 : 0; }

void updateTimedTiles() {
  if (pools.timedTileCount <= 0) return;
  for (TimedTile& t : pools.timedTiles) {
    if (t.active != 1) continue;
    // The timer drops once per call, so a frames value of 3 empties the cell on the third update.
    // The cell is set to 0 whatever it held before.
    if (--t.timer < 1) {
      t.active = 0;
      --pools.timedTileCount;
      cell(t.column, t.row) = 0;
    }
  }
}

void advanceTileAnimation() {
  // The counters advance every sixth call. The frame cycles 0..5, and the wave offset moves 9
  // steps one way, then reverses.
  if (++world.tileAnimTick <= 5) return;
  world.tileAnimTick = 0;
  if (++world.tileAnimFrame > 5) world.tileAnimFrame = 0;
  world.tileWaveOffset += world.tileWaveStep;
  if (++world.tileWaveCount > 8) {
    world.tileWaveStep = -world.tileWaveStep;
    world.tileWaveCount = 0;
  }
}

void resetTileAnimation() {
  world.tileAnimTick = world.tileAnimFrame = world.tileWaveOffset = world.tileWaveCount = 0;
  // A step of 1 starts the wave climbing from 0.
  world.tileWaveStep = 1;
}
