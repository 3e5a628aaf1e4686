// Enemy boxes, finding the enemy an attack meets, and the damage rule of player attacks.
#include "combat/hit_rules.h"

#include <cmath>
#include <cstdint>

#include "app/resources.h"
#include "player/progression.h"
#include "player/shooting.h"
#include "state/hud_state.h"
#include "state/pools.h"
#include "state/progress.h"

namespace {

// Offsets are measured from the enemy's left edge when it faces right (facing >= 1) or when
// unmirrored is set; otherwise they are reflected across its width. Example: x 100, width 40, left
// 5, right 15 gives x 105..115 facing right and 125..135 facing left. The vertical range is never
// mirrored.
Box sideBox(const EnemyRecord& e, int left, int top, int right, int bottom, bool unmirrored) {
  Box b;
  if (e.facing >= 1 || unmirrored) {
    b.x1 = e.x + left;
    b.x2 = e.x + right;
  } else {
    b.x1 = e.x + e.width - right;
    b.x2 = e.x + e.width - left;
  }
  b.y1 = e.y + top;
  b.y2 = e.y + bottom;
  return b;
}

// The largest int32 as a double; a truncated damage above it is clamped to INT32_MAX instead of
// being cast, which would be undefined.
constexpr double kMostDamage = 2147483647.0;

}  // namespace

Box enemyBodyBox(const EnemyRecord& e, bool unmirrored) {
  return sideBox(e, e.bodyLeft, e.bodyTop, e.bodyRight, e.bodyBottom, unmirrored);
}

Box enemyWeakBox(const EnemyRecord& e, bool unmirrored) {
  return sideBox(e, e.weakLeft, e.weakTop, e.weakRight, e.weakBottom, unmirrored);
}

bool hasWeakBox(const EnemyRecord& e) { return e.weakTop != -1; }

// left starts at enemyCount and drops once per live slot, so the scan ends after the last live
// enemy instead of walking every kMaxEnemies slot.
int enemyAtPoint(int x, int y) {
  int left = pools.enemyCount;
  for (int i = 0; i < kMaxEnemies && left > 0; ++i) {
    const EnemyRecord& e = pools.enemies[i];
    if (e.life <= 0) continue;
    --left;
    if (containsPoint(enemyBodyBox(e), x, y)) return i;
  }
  return -1;
}

void showEnemyBar(const EnemyRecord& e) {
  hud.enemyBarLife = e.life;
  hud.enemyBarMax = e.maxLife;
  hud.enemyBarTimer = 250;
}

// Example: attack 30, defence 10 and scale 1.5 give 30, or 15 under ailment 4; attack 10 against
// defence 20 goes negative and floors to 1.
int32_t attackDamage(int attack, int defence, double scale) {
  double d = (static_cast<double>(attack) - defence) * scale;
  if (player.ailment == 4) d /= 2;
  d = std::trunc(d);
  if (!(d >= 1.0)) return 1;  // the floor, also for a scale that is not a number
  return d > kMostDamage ? INT32_MAX : static_cast<int32_t>(d);
}

void woundEnemy(int slot, int32_t damage, int stun) {
  EnemyRecord& e = pools.enemies[slot];
  const int64_t life = static_cast<int64_t>(e.life) - damage;
  e.life = life < INT32_MIN ? INT32_MIN : static_cast<int32_t>(life);  // never wraps to a live value
  e.hitStun = stun;
  showEnemyBar(e);
}

void showBlockedHit(int x, int y) {
  constexpr int kEffectSpark = 6;
  spawnEffect(kEffectSpark, x, y, 8, randomEffectAngle(), 0.9);
}

int damageEnemy(int slot, int attack, int scaleIndex, int stun, bool reachesWeak) {
  if (slot < 0 || slot >= kMaxEnemies || scaleIndex < 0 || scaleIndex > 7) return kHitNone;
  EnemyRecord& e = pools.enemies[slot];
  if (e.invulnerable == 1 || e.damageScale[scaleIndex] == 0.0 || !reachesWeak) {
    playSe(res.se_nodamage);
    showEnemyBar(e);
    return kHitBlocked;
  }
  // Invulnerable values other than 0 and 1 get kHitNone: no sound, no bar and no damage.
  if (e.invulnerable != 0) return kHitNone;
  woundEnemy(slot, attackDamage(attack, e.defence, e.damageScale[scaleIndex]), stun);
  playSe(res.se_hit02);
  if (e.life <= 0) awardEnemyDefeat(slot);
  return kHitDamaged;
}
