// Random spawning: a wait, an allowed template, a spot beside the view on the side the player
// heads to, a free box of cells, and walkers dropped to the ground.
#include "enemies/spawning.h"

#include "enemies/templates.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"

int areaFree(int column, int row, int rows, int columnsMinusOne) {
  for (int c = column; c <= column + columnsMinusOne; ++c)
    for (int r = row; r < row + rows; ++r)
      if (c >= 0 && c < kGridCols && r >= 0 && r < kGridRows && cell(c, r) != 0) return 0;
  return 1;
}

void spawnEnemies(int viewLeft) {
  if (pools.enemyCount >= kMaxEnemies || pools.spawnedCount >= world.spawnLimit || world.spawnOff == 1) return;
  world.spawnTimer += 1;
  // The wait is spawnInterval plus a random extra of up to three times it, drawn anew each step.
  if (world.spawnTimer < world.spawnInterval + plat::random(3 * world.spawnInterval)) return;

  int t = plat::random(8);
  // Up to nine draws look for an allowed template, and the timer resets even when none is found.
  for (int draws = 1; world.spawnable[t] == 0 && draws < 9; ++draws) t = plat::random(8);
  world.spawnTimer = 0;
  if (world.spawnable[t] == 0) return;

  const EnemyRecord& T = enemyTables.enemyTemplates[t];
  const int rows = T.height / 32, cols = T.width / 32;
  bool right;
  // A still player gives a random side, and a camera at or beyond 64 or 1728 overrides either
  // choice.
  if (player.velX == 0.0) right = plat::random(100) > 50;
  else right = player.velX > 0;
  if (world.cameraX <= 64) right = true;
  else if (world.cameraX >= 1728) right = false;
  const int sx = right ? viewLeft + 639 : viewLeft - T.width + 1;

  const int column = sx / 32;
  // A 64x64 template has 2 rows, so n is 13. The search climbs one row per try and wraps to row n,
  // for n tries.
  const int n = 15 - rows;
  int row = plat::random(n) + world.cameraY / 32;
  // Ghosts skip the free-cell search and appear at the random row.
  if (T.ghost != 1) {
    if (n <= 0) return;
    bool found = false;
    for (int tries = 0; tries < n; ++tries) {
      if (areaFree(column, row, rows, cols) == 1) {
        found = true;
        break;
      }
      row -= 1;
      if (row < 0) row = n;
    }
    if (!found) return;
  }
  int sy = row * 32;
  if (T.flying == 0) {
    int r = row + 1;
    while (areaFree(column, r, rows, cols) == 1 && r <= world.cameraY / 32 - rows + 15) r += 1;
    sy = (r - 1) * 32;
  }

  const int slot = findFreeSlot(kPoolEnemies);
  if (slot < 0) return;
  EnemyRecord& e = pools.enemies[slot];
  e.x = sx;
  e.y = sy;
  e.posX = sx;
  e.posY = sy;
  placeEnemy(slot, t);
  e.spawned = 1;
  pools.spawnedCount += 1;
  pools.enemyCount += 1;
}
