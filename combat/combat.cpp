// The combat pass. Player shots, the sword, bullet hits and the boss-defeat sequence come with the
// combat work; enemy bullets already fly.
#include "combat/combat.h"

#include "combat/enemy_bullets.h"

void resolveCombat() { updateEnemyBullets(); }
int bossDefeatRunning() { return 0; }
