// The sword's cut on enemies and bullets during the three active frames of a swing.
#include "combat/sword_hits.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "player/progression.h"
#include "player/shooting.h"
#include "state/pools.h"
#include "state/progress.h"

namespace {

enum : int { kEffectSpark = 6, kEffectBulletCut = 7 };

// Per phase: y range, then x ranges facing right and facing left, relative to the player.
struct SwordReach { int top, bottom, rightFrom, rightTo, leftFrom, leftTo; };
// Row 0 is never read, because swordBox returns an empty box outside phases 1..3. Phase 1 reaches
// farthest, to 106 px right of the player's x.
constexpr SwordReach kReach[4] = {
    {0, 0, 0, 0, 0, 0}, {0, 56, 18, 106, -42, 46}, {0, 64, 18, 76, -12, 46}, {6, 64, 18, 96, -32, 46},
};

void cutEnemies(const Box& blade) {
  bool damaged = false, blocked = false;
  int left = pools.enemyCount;
  for (int i = 0; i < kMaxEnemies && left > 0; ++i) {
    EnemyRecord& e = pools.enemies[i];
    if (e.life <= 0) continue;
    --left;
    if (!boxesMeet(enemyBodyBox(e), blade)) continue;
    const bool reached = !hasWeakBox(e) || boxesMeet(enemyWeakBox(e), blade);
    const double scale = e.damageScale[kScaleSword];
    if (e.invulnerable == 1 || scale == 0.0 || !reached) {
      showEnemyBar(e);
      blocked = true;
    } else if (e.invulnerable == 0) {
      // A blade of fixed strength: no defence, no floor, so a weak scale may cut for 0.
      double d = (progress.level / 4 + 20) * scale;
      if (player.ailment == 4) d /= 2;
      const int32_t damage = !(d > 0.0) ? 0 : d >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(d);
      woundEnemy(i, damage, 6);
      damaged = true;
      if (e.life <= 0) awardEnemyDefeat(i);
    }
    // Every enemy whose body the blade meets sparks, blocked or not, and so does one whose
    // invulnerable value is neither 0 nor 1.
    const int a = plat::random(3);
    spawnEffect(kEffectSpark, e.x + e.width / 2, e.y + e.height / 2, 8, randomEffectAngle(),
                1.4 + 0.1 * (a - plat::random(3)));
  }
  if (damaged) playSe(res.se_sword_hit);
  if (blocked) playSe(res.se_nodamage);
}

void cutBullets(const Box& blade) {
  GameProgress& g = progress;
  bool cut = false;
  int left = pools.enemyBulletCount;
  for (int i = 0; i < kMaxBullets && left > 0; ++i) {
    EnemyBullet& b = pools.bullets[i];
    if (b.active != 1) continue;
    --left;
    // A bullet is cut when its centre, 12 px in from its position, lies in the blade box.
    if (!containsPoint(blade, static_cast<int>(b.posX + 12), static_cast<int>(b.posY + 12))) continue;
    b.active = 0;
    pools.enemyBulletCount -= 1;
    spawnEffect(kEffectBulletCut, b.posX, b.posY, 8);
    // With the drain blade each cut bullet restores 3 magic, capped at maxMagic.
    if (g.itemFlags[kItemDrainBlade] == 1) {
      g.magic += 3.0;
      if (g.magic > g.maxMagic) g.magic = g.maxMagic;
    }
    cut = true;
  }
  if (cut) playSe(res.se_nodamage);
}

}  // namespace

Box swordBox(int phase, int x, int y, int facing) {
  if (phase < 1 || phase > 3) return {};
  const SwordReach& r = kReach[phase];
  if (facing > 0) return {x + r.rightFrom, y + r.top, x + r.rightTo, y + r.bottom};
  return {x + r.leftFrom, y + r.top, x + r.leftTo, y + r.bottom};
}

void swordHits() {
  const PlayerState& p = player;
  // Only animation steps 1..3 of a swing cut; the blade is placed from the player position held in
  // progress.
  if (p.swordPhase < 1 || p.animStep < 1 || p.animStep > 3) return;
  const Box blade = swordBox(p.swordPhase, progress.playerX, progress.playerY, p.facing);
  if (pools.enemyCount > 0) cutEnemies(blade);
  // Bullets are cut even when no enemy is alive.
  cutBullets(blade);
}
