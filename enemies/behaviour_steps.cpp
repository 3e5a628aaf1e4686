// Shared pieces of the enemy step and its physics against the tile grid.
#include "enemies/behaviour_steps.h"

#include "enemies/attacks.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "world/tile_grid.h"

namespace {

bool solidAt(int x, int y, bool floor) {
  const int32_t k = tileKindAt(x, y);
  return floor ? k >= kTileOneWay : isSolidKind(k);
}

// Points every 32 px along an edge from a to b, and b itself.
bool edgeTouches(int fixed, int a, int b, bool vertical, bool floor) {
  for (int k = 0; k * 32 < b - a; ++k)
    if (vertical ? solidAt(fixed, a + k * 32, floor) : solidAt(a + k * 32, fixed, floor)) return true;
  return vertical ? solidAt(fixed, b, floor) : solidAt(b, fixed, floor);
}

// The pushes out of a wall are written for bodies whose edge lies within the first cell of the
// record; a large body's edge lies cells further in, and the same push then moves it deeper into
// the wall, one step after another, until it leaves the room. Such a push is replaced by the one
// that sets the edge just outside the cell it touches.
int floorMod32(int v) { return ((v % 32) + 32) % 32; }

// pushPlus moves toward larger coordinates (out of a ceiling or a wall on the left), pushMinus back.
double pushPlus(double written, int edge) { return written > 0 ? written : 33 - floorMod32(edge); }
double pushMinus(double written, int edge) { return written > 0 ? written : floorMod32(edge) + 1; }

// A boss is never lost to the map's edge: whatever carried it out (a fall, a push), it comes back
// where it was placed, standing as it stood there, and the fight goes on.
void putBossBack(EnemyRecord& e) {
  e.posX = e.homeX - e.width / 2;
  e.posY = e.homeY - e.height;
  e.x = static_cast<int32_t>(e.posX);
  e.y = static_cast<int32_t>(e.posY);
  e.fallSpeed = 0.0;
  e.knockback = 0.0;
  e.moveX = 0.0;
  e.airborne = 1;
}

void removeEnemy(EnemyRecord& e) {
  e.life = 0;
  pools.enemyCount -= 1;
  if (e.spawned == 1) pools.spawnedCount -= 1;
}

}  // namespace

int touchesTile(const EnemyRecord& e, int direction) {
  if (e.ghost == 1) return 0;
  const int px = static_cast<int>(e.posX), py = static_cast<int>(e.posY);
  switch (direction) {
    case kSideLeft: return edgeTouches(px + e.bodyLeft, py + e.bodyTop, py + e.bodyBottom, true, false);
    case kSideRight: return edgeTouches(px + e.bodyRight, py + e.bodyTop, py + e.bodyBottom, true, false);
    case kSideTop: return edgeTouches(py + e.bodyTop, px + e.bodyLeft, px + e.bodyRight, false, false);
    case kSideBottom: return edgeTouches(py + e.bodyBottom, px + e.bodyLeft, px + e.bodyRight, false, true);
    default: return 0;
  }
}

int enemyTouchesTile(int direction, int slot) {
  if (slot < 0 || slot >= kMaxEnemies) return 0;
  return touchesTile(pools.enemies[slot], direction);
}

double enemyCentreX(const EnemyRecord& e) { return e.posX + e.width / 2; }

void faceThePlayer(EnemyRecord& e) { e.facing = progress.playerX + 32 > enemyCentreX(e) ? 1 : -1; }

void walk(EnemyRecord& e) { e.posX += e.facing * e.speedX; }

void jump(EnemyRecord& e) {
  if (e.airborne != 0 || touchesTile(e, kSideTop) != 0) return;
  e.airborne = 1;
  e.fallSpeed = -5.0 - e.speedY;
}

void randomJump(EnemyRecord& e, bool faceFirst) {
  if (e.airborne != 0) return;
  e.stateTimer += 1;
  if (touchesTile(e, kSideTop) == 0 && e.stateTimer > plat::random(80) + 10) {
    if (faceFirst) faceThePlayer(e);
    jump(e);
    e.stateTimer = 0;
  }
}

void chase(EnemyRecord& e, double accel) {
  if (player.playerXf + 32 > enemyCentreX(e)) {
    e.moveX += accel;
    if (e.moveX > e.speedX) e.moveX = e.speedX;
  } else {
    e.moveX -= accel;
    if (e.moveX < -e.speedX) e.moveX = -e.speedX;
  }
  e.facing = e.moveX > 0 ? 1 : -1;
  e.posX += e.moveX;
}

void chaseVertically(EnemyRecord& e, double accel) {
  if (player.playerYf + 32 > e.posY + e.height / 2) {
    e.speedY += accel;
    if (e.speedY > e.speedX) e.speedY = e.speedX;
  } else {
    e.speedY -= accel;
    if (e.speedY < -e.speedX) e.speedY = -e.speedX;
  }
}

void finishEnemyStep(int slot, int turn) {
  EnemyRecord& e = pools.enemies[slot];
  // Knock-back pushes against walls; x still holds the previous step's position.
  if (e.knockback != 0.0) {
    e.posX += e.knockback;
    if (e.knockback > 0) {
      if (touchesTile(e, kSideRight))
        e.posX -= pushMinus((e.x % 32) + e.bodyRight - e.width + 1, static_cast<int>(e.posX) + e.bodyRight);
      e.knockback -= 0.5;
    } else {
      if (touchesTile(e, kSideLeft))
        e.posX += pushPlus(33 - (e.x % 32) - e.bodyLeft, static_cast<int>(e.posX) + e.bodyLeft);
      e.knockback += 0.5;
    }
  }
  if (touchesTile(e, e.facing > 0 ? kSideRight : kSideLeft)) {
    e.posX = e.x;
    if (turn == 1) e.facing = -e.facing;
  }
  if (e.flying == 0) {
    if (e.airborne == 0 && touchesTile(e, kSideBottom) == 0) {
      e.airborne = 1;
      e.fallSpeed = 1.0;
    }
    if (e.airborne == 1) {
      e.posY += e.fallSpeed;
      e.y = static_cast<int32_t>(e.posY);
      if (e.fallSpeed < 0 && touchesTile(e, kSideTop)) {
        e.posY += pushPlus(33 - e.bodyTop - (e.y % 32), e.y + e.bodyTop);
        e.y = static_cast<int32_t>(e.posY);
        e.fallSpeed = -1.0;
      } else if (e.fallSpeed > 0 && touchesTile(e, kSideBottom)) {
        e.posY -= pushMinus(e.bodyBottom - e.height + (e.y % 32) + 1, e.y + e.bodyBottom);
        e.y = static_cast<int32_t>(e.posY);
        e.airborne = 0;
      }
      e.fallSpeed += 0.25;
      if (e.fallSpeed > 12.0) e.fallSpeed = 12.0;
    }
  } else if (e.airborne == 1) {
    e.posY += e.speedY;
    e.y = static_cast<int32_t>(e.posY);
    bool hit = false;
    if (e.speedY < 0 && touchesTile(e, kSideTop)) {
      e.posY += pushPlus(33 - e.bodyTop - (e.y % 32), e.y + e.bodyTop);
      hit = true;
    } else if (e.speedY >= 0 && touchesTile(e, kSideBottom)) {
      e.posY -= pushMinus(e.bodyBottom - e.height + (e.y % 32) + 1, e.y + e.bodyBottom);
      hit = true;
    }
    if (hit) {
      e.y = static_cast<int32_t>(e.posY);
      if (turn == 1) e.speedY = -e.speedY;
    }
  }
  e.x = static_cast<int32_t>(e.posX);
  e.y = static_cast<int32_t>(e.posY);
  enemyAttack(slot);
  if (e.x < -32 - e.width || e.x > 2464 || e.y < -32 - e.height || e.y > 1536) {
    if (e.bossIndex >= 0 && e.spawned == 0) putBossBack(e);
    else removeEnemy(e);
  }
}
