// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "combat/combat.h"

void resolveCombat() {}
int bossDefeatRunning() { return 0; }
