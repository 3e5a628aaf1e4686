// The two player records.
#include "state/progress.h"

#include "state/combat_state.h"

GameProgress progress;
PlayerState player;
uint32_t playTimeMark = 0;

void resetPlayerRecords() {
  progress = GameProgress{};
  player = PlayerState{};
  resetCombatState();
}
