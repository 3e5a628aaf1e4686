// The two player records.
#include "state/progress.h"

#include "platform/platform.h"
#include "state/combat_state.h"

GameProgress progress;
PlayerState player;
uint32_t playTimeMark = 0;

void resetPlayerRecords() {
  progress = GameProgress{};
  player = PlayerState{};
  resetCombatState();
}

void countPlayTime() {
  const uint32_t now = plat::tickCount();
  progress.playTimeMs += now - playTimeMark;
  playTimeMark = now;
}
