// A broad phase for the shot pass: which enemies' body boxes may meet a cell of the view, so a
// shot looks at a few enemies instead of every one. Answers exactly what the search over every
// live enemy in slot order answers.
#pragma once

#include "combat/hit_rules.h"

// Held while the shot pass runs, when enemies do not move; a defeat (the enemy count changes)
// makes it sort them again. Outside the pass, or where it cannot answer, the searches run over
// every enemy.
void beginEnemyGrid();
void endEnemyGrid();

// enemyAtPoint through the grid while it is held.
int gridEnemyAtPoint(int x, int y);

// Calls fn(slot) for each live enemy whose body box may meet `area`, in slot order, as the search
// over every enemy would visit them; fn returns true to stop. The box is read when fn is called.
template <class Fn>
void forEnemiesNear(const Box& area, Fn fn);

// ---- inline ----
#include <cstdint>

#include "state/pools.h"

namespace enemy_grid {
constexpr int kCell = 64;                  // pixels a side
constexpr int kMargin = 256;               // shots reach 128 past the view, their blasts 95 more
constexpr int kCols = (640 + 2 * kMargin + kCell - 1) / kCell;
constexpr int kRows = (480 + 2 * kMargin + kCell - 1) / kCell;
constexpr int kWords = (kMaxEnemies + 63) / 64;
struct Grid {
  bool held = false, built = false, usable = false;
  int count = 0;        // the enemy count it was built at
  int originX = 0, originY = 0;
  uint64_t cells[kRows][kCols][kWords];
};
extern Grid grid;
bool ready();  // builds it when needed; false when the search over every enemy must answer
}  // namespace enemy_grid

template <class Fn>
void forEnemiesNear(const Box& area, Fn fn) {
  using namespace enemy_grid;
  const int ax1 = area.x1 < area.x2 ? area.x1 : area.x2, ax2 = area.x1 < area.x2 ? area.x2 : area.x1;
  const int ay1 = area.y1 < area.y2 ? area.y1 : area.y2, ay2 = area.y1 < area.y2 ? area.y2 : area.y1;
  if (ready() && ax1 >= grid.originX && ay1 >= grid.originY && ax2 < grid.originX + kCols * kCell &&
      ay2 < grid.originY + kRows * kCell) {
    uint64_t near[kWords] = {};
    for (int r = (ay1 - grid.originY) / kCell; r <= (ay2 - grid.originY) / kCell; ++r)
      for (int c = (ax1 - grid.originX) / kCell; c <= (ax2 - grid.originX) / kCell; ++c)
        for (int w = 0; w < kWords; ++w) near[w] |= grid.cells[r][c][w];
    for (int w = 0; w < kWords; ++w)
      for (uint64_t m = near[w]; m; m &= m - 1) {
        const int i = w * 64 + __builtin_ctzll(m);
        if (pools.enemies[i].life > 0 && fn(i)) return;
      }
    return;
  }
  int left = pools.enemyCount;
  for (int i = 0; i < kMaxEnemies && left > 0; ++i) {
    if (pools.enemies[i].life <= 0) continue;
    --left;
    if (fn(i)) return;
  }
}
