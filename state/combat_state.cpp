// The combat records of a run.
#include "state/combat_state.h"

ShotState shotState;
BossDefeatState bossDefeat;

void resetCombatState() {
  shotState = ShotState{};
  bossDefeat = BossDefeatState{};
}
