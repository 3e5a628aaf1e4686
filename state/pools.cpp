// The six fixed pools and their live counters.
#include "state/pools.h"

Pools pools;

namespace {

// Returns the lowest slot whose `active` is 0, or -1 when every slot is in use.
template <typename T, int N>
int firstInactive(const T (&slots)[N]) {
  for (int i = 0; i < N; ++i)
    if (slots[i].active == 0) return i;
  return -1;
}

}  // namespace

int findFreeSlot(int pool) {
  switch (pool) {
    case kPoolShots: return firstInactive(pools.shots);
    case kPoolBullets: return firstInactive(pools.bullets);
    case kPoolEffects: return firstInactive(pools.effects);
    case kPoolEnemies:
      // A slot whose life went below 0 is defeated but not free until the pool is cleared.
      for (int i = 0; i < kMaxEnemies; ++i)
        if (pools.enemies[i].life == 0) return i;
      return -1;
    case kPoolPickups: return firstInactive(pools.pickups);
    case kPoolTimedTiles: return firstInactive(pools.timedTiles);
    default: return -1;
  }
}

void clearPool(int pool) {
  switch (pool) {
    case kPoolShots:
      for (auto& s : pools.shots) s.active = 0;
      pools.playerShotCount = 0;
      break;
    case kPoolBullets:
      for (auto& b : pools.bullets) b.active = 0;
      pools.enemyBulletCount = 0;
      break;
    case kPoolEffects:
      for (auto& e : pools.effects) e.active = 0;
      pools.effectCount = 0;
      break;
    case kPoolEnemies:
      // Enemies have no `active` marker; a life of 0 frees the slot. spawnedCount is zeroed as
      // well.
      for (auto& e : pools.enemies) e.life = 0;
      pools.enemyCount = 0;
      pools.spawnedCount = 0;
      break;
    case kPoolPickups:
      for (auto& p : pools.pickups) p.active = 0;
      pools.pickupCount = 0;
      break;
    case kPoolTimedTiles:
      for (auto& t : pools.timedTiles) t.active = 0;
      pools.timedTileCount = 0;
      break;
    default: break;
  }
}

void clearAllPools() {
  // Clears the pools in id order, 0 through 5.
  for (int p = kPoolShots; p <= kPoolTimedTiles; ++p) clearPool(p);
}

// Every field of the slot is written and its frame restarts at 0. The live counter is raised here,
// so the early return on a full counter saves scanning all 256 slots.
int spawnEffect(int kind, double x, double y, int duration, double angle, double scale, int mirror) {
  if (pools.effectCount >= kMaxEffects) return -1;  // full: a busy fight asks many times a frame
  int slot = findFreeSlot(kPoolEffects);
  if (slot < 0) return -1;  // pool full: the effect is dropped
  Effect& e = pools.effects[slot];
  e.posX = x;
  e.posY = y;
  e.effectKind = kind;
  e.frame = 0;
  e.duration = duration;
  e.mirror = mirror;
  e.angle = angle;
  e.scale = scale;
  e.active = 1;
  ++pools.effectCount;
  return slot;
}
