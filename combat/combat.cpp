// The combat pass: player shots, the sword, then enemy bullets. The boss-defeat sequence's
// explosions follow as the frame's next step (combat/boss_defeat.h).
#include "combat/combat.h"

#include "combat/enemy_bullets.h"
#include "combat/player_shots.h"
#include "combat/sword_hits.h"
#include "state/combat_state.h"

void resolveCombat() {
  updatePlayerShots();
  swordHits();
  updateEnemyBullets();
}

int bossDefeatRunning() { return bossDefeat.bossDefeatTimer > 0 ? 1 : 0; }
