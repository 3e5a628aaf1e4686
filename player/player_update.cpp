// The per-frame player update: sword start, dash, jumps, walking, tile collision, pose, and the
// hand-over to the shot, MP, coin and death steps.
#include "player/player_update.h"

#include "app/input.h"
#include "app/resources.h"
#include "player/shooting.h"
#include "state/pools.h"
#include "player/damage.h"
#include "state/movement_rules.h"
#include "player/player_draw.h"
#include "state/progress.h"
#include "player/progression.h"
#include "world/area.h"
#include "world/tile_grid.h"
#include "state/rule_names.h"
#include "state/world_state.h"

SafeGround safeGround;

namespace {

using namespace move_rules;

// Firm ground: standing (not riding a platform, which moves away) with both feet on solid or
// one-way tiles that neither hurt nor crumble.
bool onFirmGround() {
  const PlayerState& p = player;
  if (p.airborne || p.ridingObject != -1) return false;
  const int x = progress.playerX, feet = progress.playerY + kFeetY;
  for (int footX : {x + kFootLeftX, x + kFootRightX}) {
    const int kind = tileKindAt(footX, feet);
    if (kind < kTileOneWay || kind == kTileSpikes || kind == kTileCrumbling) return false;
  }
  return progress.playerX >= 0 && progress.playerX <= kLeaveRightX && progress.playerY >= 0 &&
         progress.playerY <= kLeaveBottomY;
}

void rememberSafeGround() {
  if (safeGround.mapId != world.mapId) safeGround = SafeGround{progress.playerX, progress.playerY, world.mapId};
  else if (onFirmGround()) safeGround = SafeGround{progress.playerX, progress.playerY, world.mapId};
}

// Fallen out through the bottom with no room below: hurt, and back to the last firm ground.
void fallIntoPit() {
  GameProgress& g = progress;
  PlayerState& p = player;
  g.playerX = safeGround.x;
  g.playerY = safeGround.y;
  p.playerXf = g.playerX;
  p.playerYf = g.playerY;
  p.velX = 0.0;
  p.velY = 0.0;
  p.airborne = 1;  // lands on the next frame where the ground is
  p.airJumpSpent = p.airDashSpent = 1;
  p.dashState = 0;
  p.airDashTimer = 0;
  p.swordPhase = 0;
  p.ridingObject = -1;
  terrainHurt(kPitDamage);
}

// Pushes velX towards the dash limit in the facing direction: 2A per frame from below, a net
// 0.5A per frame down to it from above.
void dashPush(double A) {
  PlayerState& p = player;
  if (p.facing > 0) {
    p.velX += 2 * A;
    if (p.velX > kDashLimit) {
      p.velX -= 2.5 * A;
      if (p.velX < kDashLimit) p.velX = kDashLimit;
    }
  } else {
    p.velX -= 2 * A;
    if (p.velX < -kDashLimit) {
      p.velX += 2.5 * A;
      if (p.velX > -kDashLimit) p.velX = -kDashLimit;
    }
  }
}

int remainder32(double v) { return static_cast<int>(v) % 32; }

}  // namespace

void updatePlayer() {
  PlayerState& p = player;
  GameProgress& g = progress;
  if (p.dead) return;
  ActionState& act = input.act;  // cleared flags must reach the shot step

  // 1. Acceleration
  double A = kAccel;
  if (world.areaFlags[kAreaSlippery] == 1) A = g.itemFlags[kItemStabilityPendant] == 1 ? kSlipperyPendantAccel : kSlipperyAccel;

  p.movingByInput = 0;
  // 2. Demonstration autopilot
  if (p.demoPlay) demoAutopilot();

  // 3. Sword start
  if (act.actSword && g.itemFlags[kItemSword] == 1 && g.magic > 10.0 && input.swordLatch == 0 && p.swordPhase == 0 &&
      p.dashState != 1 && p.airDashTimer == 0) {
    p.swordPhase = 1;
    playSe(res.se_sword);
    g.magic -= 10.0;
    p.chargeCounter = 0;
  }
  input.swordLatch = (act.actSword && g.itemFlags[kItemSword] == 1) ? 1 : 0;

  // 4. Sword lock, else the dash
  bool swordLock = false, skipJump = false;
  if (p.swordPhase > 0) act.actShot = 0;
  if (p.swordPhase > 0 && !p.airborne) {
    act.actJump = 0;
    act.actDash = 0;
    p.dashState = 0;
    p.airDashTimer = 0;
    input.dashLatch = 0;
    swordLock = true;
  } else if (act.actDash && g.itemFlags[kItemDash] == 1) {
    if (g.magic < 1.0) {
      g.magic = 0.0;
      p.dashState = 0;
    } else {
      p.chargeCounter = 0;
      if (p.airborne) {
        if (p.airDashSpent == 0 && input.dashLatch == 0 && g.itemFlags[kItemAirDash] == 1) {
          p.dashState = 2;
          p.airDashSpent = 1;
          p.velY = kStartFallVel;
          p.airDashTimer = kAirDashFrames;
        }
      } else {
        p.dashState = 1;
        act.actShot = 0;
        dashPush(A);
      }
    }
    if (p.airDashSpent == 1 && p.airDashTimer > 0) p.airDashTimer -= 1;
    input.dashLatch = 1;
    input.shotLatch = 1;
    if (p.airDashTimer != 0) skipJump = true;
  } else {
    p.dashState = 0;
    p.airDashTimer = 0;
    input.dashLatch = 0;
  }

  bool downHeld = (input.padBits & kPadDown) != 0;
  if (!skipJump) {
    // 5. Jump
    if (act.actJump) {
      bool allowed = (!p.airborne || (p.airJumpSpent == 0 && g.itemFlags[kItemDoubleJump] == 1)) && input.jumpLatch == 0;
      if (allowed) {
        if (p.airborne && g.itemFlags[kItemDoubleJump] == 1) p.airJumpSpent = 1;
        p.airborne = 1;
        if (downHeld && probeTiles(kProbeDropThrough) && p.airJumpSpent == 0) {
          p.velY = kStartFallVel;  // drop through the platform underfoot
          p.airJumpSpent = 1;
          p.platformPassRow = (g.playerY + 64) / 32;
        } else {
          p.velY = g.itemFlags[kItemJumpUp] == 1 ? kHighJumpVel : kJumpVel;
          playSe(res.se_jump01);
          if (p.dashState > 0) {
            p.dashState = 2;
            p.airDashSpent = 1;
          }
          if (p.airJumpSpent == 1) spawnEffect(15, g.playerX - 16, g.playerY + 32, 8);
        }
      }
      input.jumpLatch = 1;
    } else {
      input.jumpLatch = 0;
    }
    // 6. Jump cut
    if (p.velY < 0 && !act.actJump && p.jumpCutBlock == 0) p.velY = kJumpCutVel;
  }

  // 7. Ground check and dash momentum
  int onFloor = probeTiles(kProbeFloor);
  if (!onFloor && !p.airborne && p.airDashTimer == 0) {
    p.airborne = 1;
    p.airJumpSpent = 1;  // walking off a ledge uses up the air jump
    p.velY = kStartFallVel;
    p.dashState = 0;
  } else if (p.dashState == 2 || p.airDashTimer > 0) {
    dashPush(A);
    if (p.airDashTimer > 0) act.actShot = 0;
  }

  // 8. Horizontal input
  int dir = (input.padBits & kPadLeft) ? -1 : (input.padBits & kPadRight) ? 1 : 0;
  if (p.ailment == 1) dir = -dir;
  bool crouch = false;
  if (p.dashState == 0) {
    double limit = p.ailment == 3 ? kSlowWalkLimit : kWalkLimit;
    if (dir == -1 && !swordLock) {
      p.velX -= A;
      if (p.velX < -limit) {
        p.velX += 1.5 * A;
        if (p.velX > -limit) p.velX = -limit;
      }
      p.movingByInput = 1;
      p.facing = -1;
    } else if (dir == 1 && !swordLock) {
      p.velX += A;
      if (p.velX > limit) {
        p.velX -= 1.5 * A;
        if (p.velX < limit) p.velX = limit;
      }
      p.movingByInput = 1;
      p.facing = 1;
    }
    crouch = downHeld && !p.movingByInput && (p.ridingObject != -1 || !p.airborne);
    if (!p.movingByInput) {
      if (p.velX < A && p.velX > -A) p.velX = 0.0;
      else p.velX += p.velX > 0 ? -A : A;
    }
  }

  // 9. Horizontal motion; walls snap the position but keep velX
  p.playerXf += p.velX;
  if (probeTiles(kProbeWallLeft)) p.playerXf += 16 - remainder32(p.playerXf);
  if (probeTiles(kProbeWallRight)) p.playerXf -= remainder32(p.playerXf) - 16;

  // 10. Vertical motion
  if (p.airborne && p.airDashTimer == 0) {
    p.playerYf += p.velY;
    if (p.velY < 0 && probeTiles(kProbeCeiling)) {
      p.velY = kJumpCutVel;
      p.playerYf += 32 - remainder32(p.playerYf);
    } else if (p.velY > 0 && probeTiles(kProbeFloor)) {
      p.playerYf -= remainder32(p.playerYf);
      p.airborne = 0;
      p.airJumpSpent = 0;
      p.airDashSpent = 0;
      p.airDashTimer = 0;
      p.jumpCutBlock = 0;
      p.swordPhase = 0;
      playSe(res.se_jump02);
    }
    p.velY += kGravity;
    if (p.velY > kFallLimit) p.velY = kFallLimit;
  }

  // 11. Integer position
  g.playerX = static_cast<int>(p.playerXf);
  g.playerY = static_cast<int>(p.playerYf);

  // 12. Pose
  bool riding = p.ridingObject != -1;
  int pose = -1;
  if (p.airDashTimer > 0) {
    setPose(kPoseAirDash);  // at once: it ends a swing started in this frame, so the sword rule below skips
  } else if (p.swordPhase == 0) {
    if (p.dashState == 1) pose = 9;
    else if (p.airborne && !riding) pose = p.velY < 0 ? 2 : 3;
    else if (crouch) pose = 4;
    else pose = p.movingByInput ? 1 : 0;
  }
  if (p.swordPhase > 0 && p.pose < 5) {
    if (p.airborne && !riding) pose = 6;
    else if (crouch) pose = 7;
    else pose = 5;
  }
  if (p.dashState == 1) pose = 9;
  if (pose >= 0) setPose(pose);

  // 13. Shot change, cooldown and firing
  shotStep();
  // 14. MP and coins
  regenerateMagic();
  countCoins();

  // 15. Death, else leaving the room through an edge
  if (g.life <= 0 && !p.dead) {
    startGameOver();
    return;
  }
  if (g.playerX < kLeaveLeftX || g.playerX > kLeaveRightX || g.playerY < kLeaveTopY || g.playerY > kLeaveBottomY) {
    changeMap(0);
    // Still below the bottom edge: no room lies there.
    if (g.playerY > kLeaveBottomY) fallIntoPit();
  }
  rememberSafeGround();
}
