// A new run: every record of the game back to its new-game value.
#include "player/new_run.h"

#include "player/player_update.h"

#include "app/input.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player_draw.h"
#include "state/hud_state.h"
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
  hud = HudState{};  // no enemy life bar left over from the last run
  resetInputLatches();
  safeGround = SafeGround{};
}
