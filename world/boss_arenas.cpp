// The bosses' arenas, cell rectangles of open space in their rooms.
#include "world/boss_arenas.h"

#include <algorithm>
#include <string>

#include "app/resources.h"
#include "platform/platform.h"
#include "state/grid_size.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"

namespace {

using enum AreaId;

// clang-format off
constexpr BossArena kArenas[kBossArenaCount] = {
    {0, Slime, "3-3", 7, 52, 31, 42, 6, 6, 38, 41},
    {1, Castle, "5-1", 19, 73, 3, 43, 18, 18, 40, 43},
    {2, Trap, "3-2", 6, 55, 2, 43, 5, 5, 40, 43},
    {3, Inertia, "5-5", 1, 56, 3, 44, 0, 0, 41, 44},
    {4, Relic, "1-5", 19, 73, 2, 38, 74, 74, 30, 33},
    {5, Labyrinth, "1-3", 2, 73, 32, 42, 34, 41, 43, 43},
    {6, Labyrinth, "3-5", 2, 73, 4, 42, 1, 1, 39, 42},
    {7, Labyrinth, "5-3", 19, 73, 4, 44, 34, 41, 45, 45},
    {8, Labyrinth, "3-1", 19, 73, 4, 42, 74, 74, 39, 42},
    {9, Hidden, "1-3", 19, 73, 4, 43, -1, -1, -1, -1},
    {10, Hidden, "4-1", 6, 55, 2, 42, 5, 5, 39, 42},
    {11, Hidden, "3-6", 2, 56, 3, 44, 1, 1, 39, 42},
    {12, Hidden, "6-6", 19, 73, 2, 38, 18, 18, 8, 11},
    {13, Main, "4-3", 2, 52, 10, 42, -1, -1, -1, -1},
};
// clang-format on

}  // namespace

const BossArena* bossArena(int boss) {
  return boss >= 0 && boss < kBossArenaCount ? &kArenas[boss] : nullptr;
}

const BossArena* currentBossArena() {
  // The loaded name is compared with each arena's prefix plus column-row text; the first match
  // wins, and no two entries share a room.
  const std::string room = world.loadedMapName.c_str();
  for (const BossArena& a : kArenas)
    if (bossRoomName(a) == room) return &a;
  return nullptr;
}

namespace {

void fillGate(const BossArena& a, int32_t index) {
  for (int c = a.gc1; c <= a.gc2; ++c)
    for (int r = a.gr1; r <= a.gr2; ++r) cell(c, r) = index;
}

bool bossLives(int boss) {
  // A set flag means the boss was beaten. Otherwise the boss counts as alive only while a live
  // enemy record carries its index, so the gate stays open until the boss appears.
  if (progress.bossFlags[boss] != 0) return false;
  for (const EnemyRecord& e : pools.enemies)
    if (e.life > 0 && e.bossIndex == boss) return true;
  return false;
}

}  // namespace

void shutArenaGate() {
  const BossArena* a = currentBossArena();
  // Nothing is done without an arena or a gate, when the gate's first cell is already a framed
  // block (shut), or when the boss does not live.
  if (!a || a->gc1 < 0 || cell(a->gc1, a->gr1) == kIndexFramedBlock || !bossLives(a->boss)) return;
  // The player's body box must lie wholly inside the arena's pixels. Arena 0 spans columns 7..52,
  // which is pixels 224 to 1695, so left must be at least 224 and right at most 1695.
  const int left = progress.playerX + 20, right = progress.playerX + 44;
  const int top = progress.playerY + 8, bottom = progress.playerY + 56;
  if (left < a->c1 * kTileSize || right >= (a->c2 + 1) * kTileSize || top < a->r1 * kTileSize ||
      bottom >= (a->r2 + 1) * kTileSize)
    return;
  fillGate(*a, kIndexFramedBlock);
  playSe(res.se_blockcreate);
}

void openArenaGate(int boss) {
  const BossArena* a = bossArena(boss);
  const BossArena* here = currentBossArena();
  // Only the gate of the room on screen is opened, and only when its first cell shows it shut;
  // index 0 is written into every gate cell.
  if (a && a == here && a->gc1 >= 0 && cell(a->gc1, a->gr1) == kIndexFramedBlock) fillGate(*a, 0);
}

std::string bossRoomName(const BossArena& a) { return std::string(areaInfo(a.area).prefix) + a.map; }

bool bossInsideArena(const EnemyRecord& e, const BossArena& a) {
  // Arena pixel bounds, with right and bottom exclusive: columns 7..52 give 224..1696.
  const int ax1 = a.c1 * kTileSize, ax2 = (a.c2 + 1) * kTileSize, ay1 = a.r1 * kTileSize, ay2 = (a.r2 + 1) * kTileSize;
  const int top = e.y + e.bodyTop, bottom = e.y + e.bodyBottom;
  if (e.ghost == 1) {
    // The box shots hit, mirrored as the picture faces.
    const int left = e.facing > 0 ? e.x + e.bodyLeft : e.x + e.width - e.bodyRight;
    const int right = e.facing > 0 ? e.x + e.bodyRight : e.x + e.width - e.bodyLeft;
    // The overlap across and down must reach a full cell, or the whole body when the body is
    // smaller: a 20-pixel body needs all 20 inside, a 64-pixel one needs 32.
    return std::min(right, ax2) - std::max(left, ax1) >= std::min(kTileSize, right - left) &&
           std::min(bottom, ay2) - std::max(top, ay1) >= std::min(kTileSize, bottom - top);
  }
  // The box the tile tests use: the one that stands on floors and stops at walls.
  return e.x + e.bodyLeft >= ax1 && e.x + e.bodyRight <= ax2 && top >= ay1 && bottom <= ay2;
}
