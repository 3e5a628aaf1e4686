// The bosses' arenas, cell rectangles of open space in their rooms.
#include "world/boss_arenas.h"

#include <algorithm>
#include <string>

#include "state/grid_size.h"

namespace {

using enum AreaId;

// clang-format off
constexpr BossArena kArenas[kBossArenaCount] = {
    {0, Slime, "3-3", 7, 52, 31, 42},
    {1, Castle, "5-1", 19, 73, 3, 43},
    {2, Trap, "3-2", 8, 55, 2, 43},
    {3, Inertia, "5-5", 1, 56, 3, 44},
    {4, Relic, "1-5", 19, 73, 2, 38},
    {5, Labyrinth, "1-3", 2, 73, 32, 42},
    {6, Labyrinth, "3-5", 2, 73, 4, 42},
    {7, Labyrinth, "5-3", 19, 73, 4, 44},
    {8, Labyrinth, "3-1", 19, 73, 4, 42},
    {9, Hidden, "1-3", 19, 73, 4, 43},
    {10, Hidden, "4-1", 8, 55, 2, 43},
    {11, Hidden, "3-6", 1, 56, 3, 44},
    {12, Hidden, "6-6", 19, 73, 2, 38},
    {13, Main, "4-3", 2, 52, 4, 42},
};
// clang-format on

}  // namespace

const BossArena* bossArena(int boss) {
  return boss >= 0 && boss < kBossArenaCount ? &kArenas[boss] : nullptr;
}

std::string bossRoomName(const BossArena& a) { return std::string(areaInfo(a.area).prefix) + a.map; }

bool bossInsideArena(const EnemyRecord& e, const BossArena& a) {
  const int ax1 = a.c1 * kTileSize, ax2 = (a.c2 + 1) * kTileSize, ay1 = a.r1 * kTileSize, ay2 = (a.r2 + 1) * kTileSize;
  const int top = e.y + e.bodyTop, bottom = e.y + e.bodyBottom;
  if (e.ghost == 1) {
    // The box shots hit, mirrored as the picture faces.
    const int left = e.facing > 0 ? e.x + e.bodyLeft : e.x + e.width - e.bodyRight;
    const int right = e.facing > 0 ? e.x + e.bodyRight : e.x + e.width - e.bodyLeft;
    return std::min(right, ax2) - std::max(left, ax1) >= std::min(kTileSize, right - left) &&
           std::min(bottom, ay2) - std::max(top, ay1) >= std::min(kTileSize, bottom - top);
  }
  // The box the tile tests use: the one that stands on floors and stops at walls.
  return e.x + e.bodyLeft >= ax1 && e.x + e.bodyRight <= ax2 && top >= ay1 && bottom <= ay2;
}
