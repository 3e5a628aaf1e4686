// The two player records.
#include "state/progress.h"

#include <algorithm>

#include "platform/platform.h"
#include "state/combat_state.h"
#include "state/grid_size.h"

GameProgress progress;
PlayerState player;
// The tick value at the last countPlayTime call.
uint32_t playTimeMark = 0;

// A new game resets the combat records along with both player records.
void resetPlayerRecords() {
  progress = GameProgress{};
  player = PlayerState{};
  resetCombatState();
}

void countPlayTime() {
  const uint32_t now = plat::tickCount();
  // Unsigned subtraction survives a wrap of the tick counter. With a mark of 4294967000 and now at
  // 200, it adds 496 ms.
  progress.playTimeMs += now - playTimeMark;
  playTimeMark = now;
}

void holdToRuleRanges(GameProgress& g) {
  // maxLife and maxMagic are clamped before life and magic, which are then held within them.
  // Position is held inside the stored grid: x from 0 to 2464 and y from 0 to 1504.
  g.level = std::clamp(g.level, 1, kLevelCap);
  g.experience = std::clamp(g.experience, 0, kExperienceCap);
  g.coins = std::clamp(g.coins, 0, kCoinCap);
  g.keys = std::clamp(g.keys, 0, kHeldCounterCap);
  g.maxLife = std::clamp(g.maxLife, 1, kHeldCounterCap);
  g.maxMagic = std::clamp(g.maxMagic, 1, kHeldCounterCap);
  g.magicRecoveryLevel = std::clamp(g.magicRecoveryLevel, 0, kHeldCounterCap);
  g.defenseLevel = std::clamp(g.defenseLevel, 0, kHeldCounterCap);
  for (int32_t& v : g.shotLevel) v = std::clamp(v, 0, kHeldCounterCap);
  g.life = std::clamp(g.life, 0, g.maxLife);
  // NaN fails every comparison: it counts as empty.
  g.magic = g.magic >= 0.0 ? std::min(g.magic, double(g.maxMagic)) : 0.0;
  g.playerX = std::clamp(g.playerX, 0, (kGridCols - 1) * kTileSize);
  g.playerY = std::clamp(g.playerY, 0, (kGridRows - 1) * kTileSize);
}
