// Flight of enemy bullets: each is tested for its impact, then drawn and moved.
#include "combat/enemy_bullets.h"

#include "app/resources.h"
#include "combat/bullet_hits.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/world_state.h"

namespace {

constexpr int kBulletCells = 96;  // pat_bullet02: 12 columns by 8 rows

void drawBullet(const EnemyBullet& b) {
  // animFrame cycles 0..2, picking one of three neighbouring cells, e.g. column 9, row 4, frame 2
  // gives cell 59.
  const int cell = b.cellColumn + 12 * b.cellRow + b.animFrame;
  if (cell < 0 || cell >= kBulletCells) return;  // no such picture
  plat::drawImageRotated(static_cast<int>(b.posX) - world.cameraX + 12, static_cast<int>(b.posY) - world.cameraY + 12,
                         1.0, b.angle, res.pat_bullet02[cell], 1);
}

}  // namespace

void updateEnemyBullets() {
  // Counts live bullets down so the loop stops after the last one.
  int left = pools.enemyBulletCount;
  for (int i = 0; i < kMaxBullets && left > 0; ++i) {
    EnemyBullet& b = pools.bullets[i];
    if (b.active != 1) continue;
    --left;
    // An expired bullet is dropped before its impact test; a bullet that hits is dropped undrawn.
    if (b.lifetime < 1 || enemyBulletImpact(i) == 1) {
      b.active = 0;
      pools.enemyBulletCount -= 1;
      continue;
    }
    // Drawn at its old position, then moved, then its velocity changed by its acceleration.
    drawBullet(b);
    b.posX += b.velX;
    b.posY += b.velY;
    b.velX += b.accelX;
    b.velY += b.accelY;
    b.lifetime -= 1;
    // The picture changes every fifth frame.
    if (++b.animTimer >= 5) {
      b.animTimer = 0;
      b.animFrame = (b.animFrame + 1) % 3;
    }
  }
}
