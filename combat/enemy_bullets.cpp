// Flight of enemy bullets. Hits on tiles and on the player, explosions and splitting join here
// with the rest of the combat pass.
#include "combat/enemy_bullets.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/world_state.h"

namespace {

constexpr int kBulletCells = 96;  // pat_bullet02: 12 columns by 8 rows

bool outsideRoom(const EnemyBullet& b) {
  return b.posX < -16 || b.posY < -16 || b.posX > 2416 || b.posY > 1488;
}

void drawBullet(const EnemyBullet& b) {
  const int cell = b.cellColumn + 12 * b.cellRow + b.animFrame;
  if (cell < 0 || cell >= kBulletCells) return;  // no such picture
  plat::drawImageRotated(static_cast<int>(b.posX) - world.cameraX + 12, static_cast<int>(b.posY) - world.cameraY + 12,
                         1.0, b.angle, res.pat_bullet02[cell], 1);
}

}  // namespace

void updateEnemyBullets() {
  int left = pools.enemyBulletCount;
  for (EnemyBullet& b : pools.bullets) {
    if (left <= 0) break;
    if (b.active != 1) continue;
    --left;
    if (b.lifetime < 1 || outsideRoom(b)) {
      b.active = 0;
      pools.enemyBulletCount -= 1;
      continue;
    }
    drawBullet(b);
    b.posX += b.velX;
    b.posY += b.velY;
    b.velX += b.accelX;
    b.velY += b.accelY;
    b.lifetime -= 1;
    if (++b.animTimer >= 5) {
      b.animTimer = 0;
      b.animFrame = (b.animFrame + 1) % 3;
    }
  }
}
