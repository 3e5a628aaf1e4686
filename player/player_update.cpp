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
#include "player/probes.h"
#include "state/progress.h"
#include "player/progression.h"
#include "world/area.h"
#include "world/tile_grid.h"
#include "state/rule_names.h"
#include "state/world_state.h"

using namespace move_rules;

SafeGround safeGround;

namespace {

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
  // A new room starts from where the player came in.
  if (safeGround.mapId != world.mapId || onFirmGround()) safeGround = SafeGround{progress.playerX, progress.playerY, world.mapId};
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

}  // namespace

void updatePlayer() {
  PlayerState& p = player;
  GameProgress& g = progress;
  if (p.dead) return;
  ActionState& act = input.act;  // cleared flags must reach the shot step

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

  // 4-11. Sword lock, dash, jumps, walking, gravity and the tile probes: one movement step
  const bool swordLock = p.swordPhase > 0 && !p.airborne;
  if (p.swordPhase > 0) act.actShot = 0;
  MoveInput in;
  in.dir = (input.padBits & kPadLeft) ? -1 : (input.padBits & kPadRight) ? 1 : 0;
  if (p.ailment == 1) in.dir = -in.dir;
  in.down = (input.padBits & kPadDown) != 0;
  in.jump = act.actJump != 0;
  in.dash = act.actDash != 0;
  in.swordLock = swordLock;
  in.pushed = p.movingByInput != 0;
  if (swordLock) act.actJump = act.actDash = 0;
  MoveBody body = playerBody();
  LiveRoom room;
  const MoveResult moved = stepMovement(body, in, playerMoveRules(), room);
  storePlayerBody(body);
  if (moved.dashLacksMagic) g.magic = 0.0;
  else if (moved.dashHeld) p.chargeCounter = 0;
  if (moved.dashHeld) input.shotLatch = 1;
  if (moved.shotBlocked) act.actShot = 0;
  if (moved.landed) p.swordPhase = 0;
  p.movingByInput = moved.moving ? 1 : 0;
  const bool crouch = moved.crouch;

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
