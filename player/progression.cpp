// Experience and levels, natural MP change and coin counting.
#include "player/progression.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "state/combat_state.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Stays null until setDefeatDropHook installs a roll; while it is null, awardEnemyDefeat skips the
// drop.
void (*defeatDrop)(int enemySlot) = nullptr;
}  // namespace

void setDefeatDropHook(void (*drop)(int enemySlot)) { defeatDrop = drop; }

// Experience grows only against a higher-level enemy and outside no-level-up mode: by 1, or by 2
// when the gap is over 32. For example, a level 10 player beating a level 50 enemy has a gap of 40
// and gains 2.
void applyDefeatRewards(int enemyLevel, int bossIndex) {
  GameProgress& g = progress;
  if (g.level < enemyLevel && g.noLevelUpMode() != 1) g.experience += (enemyLevel - g.level > 32) ? 2 : 1;
  // At the level cap the level does not change and experience is pinned at the cap.
  if (g.experience > kExperienceCap) {
    if (g.level < kLevelCap) {
      g.level += 1;
      g.maxLife += 1;
      g.life += 1;  // a level up does not refill LP
      g.maxMagic += 1;
      g.magic += 1.0;
      g.experience = 0;
      player.levelUpTimer = 180;
      playSe(res.se_levelup);
    } else {
      g.experience = kExperienceCap;
    }
  }
  if (g.itemFlags[kItemDrainRing] == 1) {
    g.magic += 4.0;
    if (g.magic > g.maxMagic) g.magic = g.maxMagic;
  }
  // An index outside 0..15 sets no flag. A negative index is how awardEnemyDefeat tells an
  // ordinary enemy.
  if (bossIndex >= 0 && bossIndex < 16) g.bossFlags[bossIndex] = 1;
}

void awardEnemyDefeat(int enemySlot) {
  if (enemySlot < 0 || enemySlot >= kMaxEnemies) return;
  const EnemyRecord& e = pools.enemies[enemySlot];
  // The enemy bursts; bigger bodies make a bigger blast, within what the picture can show.
  double blast = (e.width + e.height) / 128.0;
  // (width + height) / 128 is clamped to 1..4. A 64x64 enemy gives 1.0, and a 300x260 one gives
  // 4.375, which becomes 4.
  blast = blast < 1.0 ? 1.0 : (blast > 4.0 ? 4.0 : blast);
  spawnEffect(kEffectExplosion, e.x + e.width / 2, e.y + e.height / 2, 24, plat::random(360) * kPi / 180.0, blast);
  pools.enemyCount -= 1;
  if (e.spawned == 1) pools.spawnedCount -= 1;
  playSe(res.se_bom01);
  if (defeatDrop) defeatDrop(enemySlot);
  // The index is read into a local once, and the boss steps below use only that local.
  const int bossIndex = e.bossIndex;
  applyDefeatRewards(e.level, bossIndex);
  if (bossIndex < 0) return;
  // The boss-defeat sequence starts; the room empties and spawns no more.
  startBossDefeat(bossIndex);
  clearPool(kPoolBullets);
  clearPool(kPoolEnemies);
  for (int32_t& s : world.spawnable) s = 0;
  world.spawnTimer = 0;
}

// The checks run in order and the first that applies decides the call. Ailment 6 drains MP,
// dashing drains 0.14, and a charge past 34 holds MP still. Otherwise MP regains. At recovery
// level 1 in a normal area the gain is 0.30 when idle and 0.10 when active; in a weak-magic area
// it is 0.15 and 0.05.
void regenerateMagic() {
  GameProgress& g = progress;
  const PlayerState& p = player;
  bool active = p.movingByInput || p.shootPose != 0 || p.swordPhase > 0 || p.airborne;
  if (p.ailment == 6) {
    g.magic -= p.dashState != 0 ? 0.26 : (active ? 0.06 : 0.04);
    if (g.magic < 0.0) g.magic = 0.0;
    return;
  }
  if (p.dashState != 0) {
    g.magic -= 0.14;
    if (g.magic < 0.0) g.magic = 0.0;
    return;
  }
  if (p.chargeCounter > 34) return;
  double L = g.magicRecoveryLevel;
  double gain;
  if (world.areaFlags[kAreaWeakMagic]) gain = active ? 0.01 * L + 0.04 : 0.02 * L + 0.13;
  else gain = active ? 0.02 * L + 0.08 : 0.04 * L + 0.26;
  g.magic += gain;
  if (g.magic > g.maxMagic) g.magic = g.maxMagic;
}

// Adds one coin per call with its sound, so a large pending amount counts up over many calls. The
// cap is applied after each add.
void countCoins() {
  if (player.pendingCoins <= 0) return;
  progress.coins += 1;
  player.pendingCoins -= 1;
  playSe(res.se_itemget01);
  if (progress.coins > kCoinCap) progress.coins = kCoinCap;
}
