// The behaviour kinds: which pieces each kind's step is made of, and whether it turns at walls.
#include "enemies/behaviours.h"

#include <cmath>

#include "enemies/behaviour_steps.h"
#include "enemies/bosses.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "world/tile_grid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Walks while bobbing up and down; the phase runs 0..4 and starts again.
void wave(EnemyRecord& e, double height) {
  walk(e);
  // moveX serves here as the bob's phase, not as a speed: sin(pi*moveX) repeats every 2, so the
  // 0.025 steps give one bob per 80 steps, and the reset at 4 falls on a whole period.
  e.speedY = height * std::sin(kPi * e.moveX);
  e.moveX += 0.025;
  if (e.moveX > 4.0) e.moveX = 0.0;
}

// Walks until the player is near, then lunges faster and settles into a plain walk.
void lunge(EnemyRecord& e) {
  if (e.stateTimer == 0) {
    walk(e);
    if (player.playerXf - 128 < e.posX && e.posX < player.playerXf + 128) {
      // The speed is raised only once, because stateTimer leaves 0 here; once the count passes 20
      // the walk kind takes over and keeps the raised speed.
      e.speedX *= 2.5;
      e.stateTimer = 1;
    }
    return;
  }
  e.stateTimer += 1;
  if (e.stateTimer > 20) e.behaviour = kBehaveWalk;
}

void stopAndGo(EnemyRecord& e) {
  e.stateTimer += 1;
  // It stands until the count reaches stateTimer2, then walks. The stop limit is drawn anew each
  // step, so the walk ends at a random step no earlier than stateTimer2 + 60; with stateTimer2 =
  // 50 it walks from step 50 and stops at step 110 at the soonest, then waits 30 to 149 steps.
  if (e.stateTimer >= e.stateTimer2) {
    walk(e);
    if (e.stateTimer >= plat::random(180) + e.stateTimer2 + 60) {
      e.stateTimer = 0;
      e.stateTimer2 = plat::random(120) + 30;
    }
  }
  faceThePlayer(e);
}

// Walks and turns round after a random while.
void wander(EnemyRecord& e, int range, int least) {
  e.stateTimer += 1;
  walk(e);
  // The limit is redrawn every step, so the turn comes at a random count, never before least
  // steps.
  if (e.stateTimer >= plat::random(range) + least) {
    e.facing = -e.facing;
    e.stateTimer = 0;
  }
}

void lizard(EnemyRecord& e) {
  wander(e, 240, 80);
  if (e.airborne != 0) return;
  // stateTimer belongs to the wander turns, so the jumps keep their own count in stateTimer2.
  e.stateTimer2 += 1;
  if (touchesTile(e, kSideTop) == 0 && e.stateTimer2 > plat::random(120) + 30) {
    jump(e);
    e.stateTimer2 = 0;
  }
}

}  // namespace

void runEnemyBehaviour(int slot) {
  if (slot < 0 || slot >= kMaxEnemies) return;
  EnemyRecord& e = pools.enemies[slot];
  // With turn = 1, finishEnemyStep reverses facing at a wall, and a flier's vertical speed when it
  // hits a ceiling or floor. Kinds that set 0 are stopped at the wall without turning.
  int turn = 1;
  switch (e.behaviour) {
    case kBehaveFacePlayer: faceThePlayer(e); break;
    case kBehaveWalk: walk(e); break;
    case kBehaveHop:
      jump(e);
      faceThePlayer(e);
      break;
    case kBehaveRandomJumpWalk:
      randomJump(e);
      walk(e);
      break;
    case kBehaveAimedDash:
      aimedDash(e);
      turn = 0;
      break;
    case kBehaveWave: wave(e, 2.0); break;
    case kBehaveLunge: lunge(e); break;
    case kBehaveChase:
      chase(e, 0.05);
      if (e.flying == 1) chaseVertically(e, 0.05);
      turn = 0;
      break;
    case kBehaveChaseJump:
      chase(e, 0.05);
      randomJump(e);
      turn = 0;
      break;
    case kBehaveLeap:
    case kBehaveAimedLeap:
      // Only the aimed kind turns to the player as it leaps; both move sideways only while in the
      // air.
      randomJump(e, e.behaviour == kBehaveAimedLeap);
      if (e.airborne == 1) walk(e);
      break;
    case kBehaveStopAndGo:
      stopAndGo(e);
      turn = 0;
      break;
    case kBehaveGuardian:
      wave(e, 0.5);
      faceThePlayer(e);
      break;
    case kBehaveBurrower:
      wander(e, 200, 70);
      turn = 0;
      break;
    case kBehaveLizard:
      lizard(e);
      turn = 0;
      break;
    case kBehaveGlide:
      glideBetweenPoints(e);
      turn = 0;
      break;
    case kBehaveFastChase:
      chase(e, 0.15);
      turn = 0;
      break;
    case kBehaveFastChaseJump:
      chase(e, 0.15);
      randomJump(e);
      turn = 0;
      break;
    case kBehaveTeleport:
      teleport(e);
      turn = 0;
      break;
    case kBehaveDuel:
      duelCycle(e);
      turn = 0;
      break;
    case kBehaveSwoop:
      swoop(e);
      turn = 0;
      break;
    case kBehaveHopWalk:
      jump(e);
      walk(e);
      break;
    case kBehaveChaseHop:
      chase(e, 0.05);
      jump(e);
      turn = 0;
      break;
    case kBehaveGrowing: growingBoss(e, false); break;
    case kBehaveGrowingLate: growingBoss(e, true); break;
    case kBehaveWallHead:
      // It faces away from the wall it hangs on.
      e.facing = tileKindAt(static_cast<int>(e.posX - 8), static_cast<int>(e.posY + 8)) > kTileOneWay ? 1 : -1;
      break;
    case kBehaveRoam:
      roam(e);
      turn = 0;
      break;
    case kBehaveScreenDash:
      screenBoundDash(e);
      turn = 0;
      break;
    case kBehaveFinalBoss:
      phasedFinalBoss(e);
      // jump acts only from the ground, so the boss leaps whenever it lands.
      jump(e);
      walk(e);
      break;
    default: break;  // unused kinds stand still
  }
  // Every kind reaches here, the default ones too, so all enemies get physics, the attack and the
  // map-edge check.
  finishEnemyStep(slot, turn);
}
