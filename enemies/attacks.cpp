// Enemy attacks: one volley per run-out of the attack timer, bursts of volleys, three patterns.
#include "enemies/attacks.h"

#include <cmath>

#include "app/resources.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/progress.h"

namespace {

constexpr float kPiF = 3.14159265358979f;
constexpr double kPi = 3.14159265358979323846;

struct ShapeRow {
  int shape;
  BulletShape look;
};
// Shapes with a picture of their own; the rest take column shape * 3 in the volley's colour row.
constexpr ShapeRow kShapes[] = {
    {4, {3, 4, 0.0, 0}},   {5, {0, 4, 0.0, 0}},   {6, {6, 4, 0.0, 0}},   {7, {3, 5, 0.0, 0}},
    {8, {0, 5, 0.08, 3}},  {9, {6, 5, 0.0, 0}},   {10, {0, 6, 0.0, 0}},  {11, {3, 6, 0.0, 0}},
    {12, {6, 6, 0.0, 0}},  {13, {9, 6, 0.0, 0}},  {14, {0, 7, 0.08, 1}}, {15, {0, 7, 0.08, 2}},
    {16, {0, 7, 0.08, 3}}, {17, {6, 7, 0.08, 0}},
};

double aimAngle(const EnemyRecord& e, int mode, int mx, int my) {
  const int dx = progress.playerX + 32 - (e.x + mx), dy = progress.playerY + 32 - (e.y + my);
  switch (mode) {
    case 0: return e.facing == 1 ? 0.0 : kPi;
    case 1: return std::atan2(dy, dx);
    case 2: {
      const int a = plat::random(200), b = plat::random(200);
      return std::atan2(dy + a - 100, dx + b - 100);
    }
    case 3: {
      const int a = plat::random(480), b = plat::random(640);
      return std::atan2(a - 240, b - 320);
    }
    case 5: {
      const int a = plat::random(60), b = plat::random(320);
      return std::atan2(a - 330, b + e.facing * 200 - 160);
    }
    case 6: return -kPi / 2;
    default: return 0.0;  // no such aim: to the right
  }
}

}  // namespace

BulletShape bulletShapeOf(int shape, int colour) {
  for (const ShapeRow& r : kShapes)
    if (r.shape == shape) return r.look;
  return {shape * 3, colour, 0.0, 0};
}

void enemyAttack(int slot) {
  EnemyRecord& e = pools.enemies[slot];
  if (e.burstShots[0] == 0) return;
  // Nothing shoots at the player before it has been on screen: no volley from the unseen.
  if (e.seen == 0) return;
  e.attackTimer += 1;
  if (e.attackTimer < e.attackWait) return;

  int mx, my;
  if (e.muzzleX == 0) mx = e.facing == 1 ? e.bodyRight - 2 * e.scale : e.bodyLeft + 2 * e.scale;
  else mx = e.width / 2 + e.scale * e.facing * e.muzzleX;
  if (e.facing == -1) mx -= 24;
  if (e.muzzleY == 0) my = e.bodyTop + (e.bodyBottom - e.bodyTop) / 2 - 12;
  else my = e.muzzleY * e.scale - 12;

  int p = e.attackPattern;
  if (p < 0 || p > 2) {
    if (e.patternChance[0] >= plat::random(100)) p = 0;
    else p = e.patternChance[1] >= plat::random(100) ? 1 : 2;
  }

  double angle = aimAngle(e, e.aimMode[p], mx, my);
  int n = e.bulletCount[p];
  double step = 0.0;
  if (n >= 2) {
    // A divisor of 0 would fan the volley out to infinity: such a fan closes to one line.
    step = e.spreadDivisor[p] != 0 ? static_cast<double>(kPiF) / e.spreadDivisor[p] : 0.0;
    angle -= ((n - 1) / 2) * step;
  } else {
    n = 1;
  }
  int colour = e.bulletColour[p];
  if (colour == 4) colour = plat::random(3);
  const BulletShape look = bulletShapeOf(e.bulletShape[p], colour);

  for (int i = 0; i < n; ++i) {
    const int b = findFreeSlot(kPoolBullets);
    if (b < 0) return;  // pool full: the whole volley is tried again next step
    EnemyBullet& u = pools.bullets[b];
    u.active = 1;
    u.velX = std::cos(angle) * e.bulletSpeed[p];
    u.velY = std::sin(angle) * e.bulletSpeed[p];
    u.accelX = 0.0;
    u.accelY = look.accelY;
    u.burstMode = look.burstMode;
    u.angle = angle;
    u.cellColumn = look.cellColumn;
    u.cellRow = look.cellRow;
    u.posX = e.x + mx;
    u.posY = e.y + my;
    u.damage = e.bulletDamage[p];
    u.hitEffect = e.bulletEffect[p];
    u.lifetime = 255;
    u.animFrame = u.animTimer = 0;
    pools.enemyBulletCount += 1;
    angle += step;
  }

  if (e.burstShots[p] > 1) {
    if (e.burstDone < e.burstShots[p] - 1) {
      e.attackWait = e.burstGap[p];
      e.attackPattern = p;
      e.burstDone += 1;
    } else {
      e.attackWait = e.attackRest;
      e.attackPattern = -1;
      e.burstDone = 0;
    }
  } else {
    e.attackWait = e.attackRest;
  }
  playSe(res.se_enemy_shot01);
  e.attackTimer = 0;
}
