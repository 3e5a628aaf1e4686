// Tile kinds, timed tiles, the secret-tile reveal and the tile animation counters.
#pragma once
#include <cstdint>

int32_t tileKindAt(int x, int y);
// Kind of a stored cell by column and row (file coordinates); 0 outside the 78 x 48 storage.
int32_t cellKind(int32_t column, int32_t row);
void revealHiddenTiles();
void addTimedTile(int column, int row, int frames);
int timedTileSlotFree();  // 1 when pool 5 has a free slot (not taken)
void updateTimedTiles();
void advanceTileAnimation();
void resetTileAnimation();
