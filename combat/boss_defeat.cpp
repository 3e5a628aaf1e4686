// The boss-defeat sequence's explosions around the player.
#include "combat/boss_defeat.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "player/shooting.h"
#include "state/combat_state.h"
#include "state/pools.h"
#include "state/progress.h"

int stepBossDefeat() {
  BossDefeatState& s = bossDefeat;
  if (s.bossDefeatTimer <= 0) return 0;
  // Explodes only on frames whose timer is a multiple of 6, e.g. 12 and 6.
  if (s.bossDefeatTimer % 6 == 0) {
    const double angle = randomEffectAngle();
    const double scale = 5.5 + 0.1 * plat::random(6);
    // Taking a second random draw away from the first centres the spread on the player.
    int x = progress.playerX + plat::random(360);
    x -= plat::random(360);
    int y = progress.playerY + plat::random(240);
    y -= plat::random(240);
    spawnEffect(10, x, y, 24, angle, scale);
    playSe(res.se_bom01);
  }
  s.bossDefeatTimer -= 1;
  // At timer 1 this frame counts down to 0 and returns 1; later calls return 0 at the guard.
  return s.bossDefeatTimer == 0 ? 1 : 0;
}
