// Where each boss fights: the cells of its arena in its room. The room loader's guard, the tests
// and the world check read the arenas from here.
#pragma once
#include <string>

#include "state/pools.h"
#include "world/area_table.h"

constexpr int kBossArenaCount = 14;  // bosses 0..13, one arena each

struct BossArena {
  int boss;
  AreaId area;
  const char* map;   // column-row text, as the edit lists write it
  int c1, c2, r1, r2;  // the open cells the fight happens in, inclusive
  // The way in that shuts behind the player while the boss lives (gc1 -1: none): cells outside
  // the arena, so the shutting gate never closes on the player, and knock-back cannot carry the
  // player out of the fight through it.
  int gc1, gc2, gr1, gr2;
};

// The arena of boss 0..13, or nullptr.
const BossArena* bossArena(int boss);
// The arena of the loaded room, or nullptr.
const BossArena* currentBossArena();
// Once per field frame: when the player stands wholly inside the arena of a boss that lives, its
// gate shuts (framed blocks, with a sound). Its defeat opens the gate again (applyBossEdits).
void shutArenaGate();
void openArenaGate(int boss);
// "Labyrinth_1-3".
std::string bossRoomName(const BossArena& a);
// A walking boss keeps its whole body in the arena. One that passes through walls (it follows the
// player or its fixed flight points, and may graze the walls) keeps at least a cell of its body (all of
// a smaller one) in the arena across and down, where shots reach it.
bool bossInsideArena(const EnemyRecord& e, const BossArena& a);
