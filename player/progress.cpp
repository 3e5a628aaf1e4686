// The two player records and the new-game reset.
#include "player/progress.h"

#include <cstring>

#include "app/input.h"
#include "combat/pools.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player_draw.h"
#include "screens/hud.h"
#include "world/world_state.h"

// The save record and the per-run record are single globals; startNewGame puts every field of both
// back to its new-game value.
GameProgress progress;
PlayerState player;
uint32_t playTimeMark = 0;

namespace {

// Clears every flag table first, then sets the starting stats: 128 LP and MP with the maxima equal
// to them, level 1, recovery and defence level 1, only the gatling shot learned, and 8 keys.
void resetProgress() {
  GameProgress& g = progress;
  std::memset(g.progressFlags, 0, sizeof g.progressFlags);
  std::memset(g.boxOpened, 0, sizeof g.boxOpened);
  std::memset(g.switchUsed, 0, sizeof g.switchUsed);
  std::memset(g.mapPieces, 0, sizeof g.mapPieces);
  std::memset(g.eventFlags, 0, sizeof g.eventFlags);
  std::memset(g.bossFlags, 0, sizeof g.bossFlags);
  g.maxLife = 128;
  g.maxMagic = 128;
  g.level = 1;
  g.experience = 0;
  g.magicRecoveryLevel = 1;
  g.defenseLevel = 1;
  g.shotLevel[0] = 1;  // the gatling shot is known from the start
  // This also zeroes shotLevel[5], so charging stays off until the charge shot is learned, since
  // decideFire only charges while chargeShotLevel() is above 0.
  for (int i = 1; i < 6; ++i) g.shotLevel[i] = 0;
  g.coins = 0;
  g.keys = 8;
  std::memset(g.itemFlags, 0, sizeof g.itemFlags);
  g.currentMapName.assign("");
  g.playerX = 0;
  g.playerY = 0;
  g.life = 128;
  g.magic = 128.0;
  g.playTimeMs = 0;
}

void resetPlayerState() {
  PlayerState& p = player;
  p.playerXf = 0.0;
  p.playerYf = 0.0;
  p.velX = 0.0;
  p.velY = 0.0;
  // fireShot reads a positive facing as f = 1, so a new run starts facing the positive x
  // direction.
  p.facing = 1;
  p.airborne = 0;
  p.crouching = 0;
  p.dashState = 0;
  p.airJumpSpent = 0;
  p.airDashSpent = 0;
  p.airDashTimer = 0;
  p.platformPassRow = 99;
  p.ridingObject = -1;
  p.pose = -1;  // so that setPose(0) below writes the stand table
  p.animStep = 0;
  p.animTick = 0;
  std::memset(p.poseCells, 0, sizeof p.poseCells);
  std::memset(p.poseTimes, 0, sizeof p.poseTimes);
  p.loopFromOne = 0;
  p.trailCount = 0;
  std::memset(p.trail, 0, sizeof p.trail);
  p.swordPhase = 0;
  p.shotKind = 0;
  p.shotCooldown = 0;
  p.shotRequest = 0;
  p.chargeCounter = 0;
  p.shootPose = 0;
  p.shootPoseTimer = 0;
  p.invincibleTimer = 0;
  // The trail starts level with life at 128, just as decodeProgress sets lifeTrail to the loaded
  // life.
  p.lifeTrail = 128;
  p.lifeTrailDelay = 0;
  p.ailment = 0;
  p.ailmentTimer = 0;
  p.dead = 0;
  p.jumpCutBlock = 0;
  p.shotRingRequest = 0;
  p.fieldAction = 0;
  p.pendingCoins = 0;
  p.levelUpTimer = 0;
  p.shotLatch = 0;
  p.jumpLatch = 0;
  p.shotChangeLatch = 0;
  p.swordLatch = 0;
  p.dashLatch = 0;
  p.iconKind = 0;
  p.iconTimer = 0;
  p.movingByInput = 0;
  p.demoPlay = 0;
}

}  // namespace

// Both records are reset before setPose(0) runs, because that call relies on pose being -1.
// playTimeMark is read after the reset, so play time counts from this moment.
void startNewGame() {
  resetProgress();
  resetPlayerState();
  clearAllPools();
  playTimeMark = plat::tickCount();
  setPose(0);
  resetWorld();
  resetGameOver();
  resetHud();  // no enemy life bar left over from the last run
  resetInputLatches();
}
