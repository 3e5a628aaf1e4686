// The shot pass's broad phase: each enemy marked in the cells its body box covers.
#include "combat/enemy_grid.h"

#include <algorithm>
#include <cstring>

#include "state/world_state.h"

namespace enemy_grid {

Grid grid;

namespace {

void build() {
  grid.built = true;
  grid.count = pools.enemyCount;
  grid.originX = world.cameraX - kMargin;
  grid.originY = world.cameraY - kMargin;
  std::memset(grid.cells, 0, sizeof grid.cells);
  int live = 0;
  for (int i = 0; i < kMaxEnemies; ++i) {
    const EnemyRecord& e = pools.enemies[i];
    if (e.life <= 0) continue;
    ++live;
    // The body as it faces and unmirrored (the blast reads that one); either edge may be the
    // larger for a strange body: cover the span of all of them.
    const Box b = enemyBodyBox(e), u = enemyBodyBox(e, true);
    const int64_t x1 = std::min({b.x1, b.x2, u.x1, u.x2}) - int64_t(grid.originX);
    const int64_t x2 = std::max({b.x1, b.x2, u.x1, u.x2}) - int64_t(grid.originX);
    const int64_t y1 = std::min({b.y1, b.y2, u.y1, u.y2}) - int64_t(grid.originY);
    const int64_t y2 = std::max({b.y1, b.y2, u.y1, u.y2}) - int64_t(grid.originY);
    if (x2 < 0 || y2 < 0 || x1 >= kCols * kCell || y1 >= kRows * kCell) continue;
    const int c1 = int(std::max<int64_t>(x1, 0) / kCell), c2 = int(std::min<int64_t>(x2 / kCell, kCols - 1));
    const int r1 = int(std::max<int64_t>(y1, 0) / kCell), r2 = int(std::min<int64_t>(y2 / kCell, kRows - 1));
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) grid.cells[r][c][i / 64] |= uint64_t(1) << (i % 64);
  }
  // The search over every enemy stops after the enemy count's worth of live ones: the grid gives
  // the same answers only when no live enemy lies past that.
  grid.usable = live <= grid.count;
}

}  // namespace

bool ready() {
  if (!grid.held || pools.enemyCount <= 0) return false;
  if (!grid.built || grid.count != pools.enemyCount) build();
  return grid.usable;
}

}  // namespace enemy_grid

void beginEnemyGrid() {
  enemy_grid::grid.held = true;
  enemy_grid::grid.built = false;
}

void endEnemyGrid() {
  enemy_grid::grid.held = false;
  enemy_grid::grid.built = false;
}

int gridEnemyAtPoint(int x, int y) {
  int found = -1;
  forEnemiesNear(Box{x, y, x, y}, [&](int i) {
    if (!containsPoint(enemyBodyBox(pools.enemies[i]), x, y)) return false;
    found = i;
    return true;
  });
  return found;
}
