// The common steps of taking damage and the ailment roll.
#include "player/damage.h"

#include <cstdint>

#include "app/resources.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "state/progress.h"

int enemyHitDamage(int baseDamage) {
  // Wide arithmetic: whatever a template holds, the hit neither wraps nor drops below 1.
  int64_t d = static_cast<int64_t>(baseDamage) - progress.level / 16 - progress.defenseLevel;
  if (player.ailment == 5) d *= 2;
  return d < 1 ? 1 : d > INT32_MAX ? INT32_MAX : static_cast<int>(d);
}

void inflictAilment(int effectCode) {
  if (effectCode < 3 || effectCode > 8) return;  // 0..2 only choose the push
  int guard = effectCode <= 5 ? progress.itemFlags[kItemStateGuardAlpha] : progress.itemFlags[kItemStateGuardBeta];
  int roll = plat::random(100);
  if (roll < (guard == 1 ? 70 : 100)) {
    player.ailment = effectCode - 2;  // replaces any running ailment
    player.ailmentTimer = 260;
  }
}

void hurtPlayerAt(int amount, int invincibleFrames, double knockBackVelX, int effectCode,
                  double effectX, double effectY) {
  PlayerState& p = player;
  if (p.invincibleTimer >= 1) return;
  progress.life -= amount;
  if (progress.life < 0) progress.life = 0;
  p.lifeTrailDelay = 40;
  p.invincibleTimer = invincibleFrames;
  p.velX = knockBackVelX;
  inflictAilment(effectCode);
  playSe(res.se_hit01);
  spawnEffect(8, effectX, effectY, 16);
}

void hurtPlayer(int amount, int invincibleFrames, double knockBackVelX, int effectCode) {
  hurtPlayerAt(amount, invincibleFrames, knockBackVelX, effectCode, progress.playerX + 8,
               progress.playerY + 8);
}
