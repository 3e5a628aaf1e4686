// A new run: every record of the game back to its new-game value.
#include "screens/new_game.h"

#include "app/input.h"
#include "platform/platform.h"
#include "player/player_draw.h"
#include "player/damage.h"
#include "screens/hud.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"

void startNewGame() {
  resetPlayerRecords();
  clearAllPools();
  playTimeMark = plat::tickCount();
  setPose(kPoseStand);
  resetWorld();
  resetGameOver();
  resetHud();  // no enemy life bar left over from the last run
  resetInputLatches();
}
