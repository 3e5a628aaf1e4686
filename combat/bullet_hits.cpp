// Enemy bullets against the room, the player and themselves.
#include "combat/bullet_hits.h"

#include <cmath>

#include "app/core.h"
#include "app/resources.h"
#include "combat/hit_rules.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/shooting.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
enum : int { kEffectWallStop = 7, kEffectBurst = 11, kEffectBlockMade = 13, kEffectSplit = 14 };

// Bullets of these picture columns fly through walls.
bool ignoresTiles(const EnemyBullet& b) { return b.cellColumn == 3 || b.cellColumn == 9; }
bool isBlockMaker(const EnemyBullet& b) { return b.cellColumn == 6 && b.cellRow == 5; }
bool isSplitter(const EnemyBullet& b) { return b.cellColumn == 3 && b.cellRow == 4; }

// Rounds toward minus infinity where plain division truncates toward zero: -1 gives -1 (not 0),
// -32 gives -1, -33 gives -2.
int floorDiv32(int v) { return v >= 0 ? v / 32 : -((31 - v) / 32); }

Box playerBodyBox(int bottom) {
  const int X = progress.playerX, Y = progress.playerY;
  // The top moves down 18 for each unit of player.crouching; the bottom is given, 56 for a bullet
  // and 54 for a blast.
  return {X + 20, Y + 8 + 18 * player.crouching, X + 44, Y + bottom};
}

// A block one step back along the bullet's path, where it came from.
void makeBlock(const EnemyBullet& b, int hx, int hy) {
  // A full timed-tile list ends it before any cell is read.
  if (!timedTileSlotFree()) return;
  // Steps back by one frame's velocity, e.g. hx 100 with velX 8 gives x 92, column 2.
  const int c = floorDiv32(static_cast<int>(hx - b.velX)), r = floorDiv32(static_cast<int>(hy - b.velY));
  // Only an empty cell inside the grid becomes a block, so a block never covers another tile.
  if (c < 0 || c >= kGridCols || r < 0 || r >= kGridRows || cell(c, r) != kIndexEmpty) return;
  addTimedTile(c, r, 120);
  playSe(res.se_blockcreate);
  spawnEffect(kEffectBlockMade, c * 32 + 16, r * 32 + 16, 16, randomEffectAngle(), 2.0);
}

}  // namespace

int enemyBulletImpact(int slot) {
  EnemyBullet& b = pools.bullets[slot];
  if (core.transitionRequest != 0) return 0;
  // Bullets beyond these edges are gone before any tile lookup.
  if (b.posX < -16 || b.posY < -16 || b.posX > 2416 || b.posY > 1488) return 1;
  // The test point is the bullet's picture position plus 12 on each axis.
  const int hx = static_cast<int>(b.posX + 12), hy = static_cast<int>(b.posY + 12);
  const int tile = tileKindAt(hx, hy);
  // `tile` is the real tile for the block maker, `k` the one that stops the bullet; columns 3 and
  // 9 get 0 here.
  const int k = ignoresTiles(b) ? 0 : tile;
  if (isSolidKind(tile) && isBlockMaker(b) && b.lifetime < 240) makeBlock(b, hx, hy);

  int gone = 0;
  // The player is tested first, so a bullet over both the player and a wall hurts the player and
  // leaves no wall effect.
  if (player.invincibleTimer < 1 && containsPoint(playerBodyBox(56), hx, hy)) {
    // Push 8 for effect 1, 12 for effect 2, else 2.5, signed to the bullet's horizontal direction.
    double push = b.hitEffect == 1 ? 8.0 : b.hitEffect == 2 ? 12.0 : 2.5;
    if (b.velX < 0) push = -push;
    hurtPlayerAt(enemyHitDamage(b.damage), 40, push, b.hitEffect, b.posX - 8, b.posY - 8);
    gone = 1;
  } else if (isSolidKind(k)) {
    spawnEffect(kEffectWallStop, b.posX, b.posY, 8);
    if (b.burstMode > 0) bulletExplosion(hx, hy, b.damage, b.burstMode);
    gone = 1;
  }
  // Tested apart from the hits above, so a splitter that reaches the player can still split in the
  // same frame.
  if (isSplitter(b) && b.lifetime < 120) {
    splitBullet(slot);
    gone = 1;
  }
  return gone;
}

void bulletExplosion(int x, int y, int damage, int burstMode) {
  // Clamps to 1..3, e.g. 0 becomes 1 and 5 becomes 3.
  const int m = burstMode < 1 ? 1 : burstMode > 3 ? 3 : burstMode;  // a bigger mode is the biggest blast
  constexpr double kScale[4] = {0, 2.0, 2.5, 3.0};
  constexpr int kRadius[4] = {0, 70, 95, 120};
  spawnEffect(kEffectBurst, x, y, 16, randomEffectAngle(), kScale[m]);
  const int r = kRadius[m];
  // The blast is a square 2r a side around the point.
  if (progress.life > 0 && player.invincibleTimer < 1 && boxesMeet(Box{x - r, y - r, x + r, y + r}, playerBodyBox(54)))
    hurtPlayer(enemyHitDamage(damage), 40, -2.5 * player.facing, 0);  // pushed backwards, no ailment
  playSe(res.se_blast2);
}

void splitBullet(int slot) {
  // A copy, so its damage is read unchanged while new bullets are written into the pool.
  const EnemyBullet from = pools.bullets[slot];
  const int x = static_cast<int>(from.posX), y = static_cast<int>(from.posY);
  // Aims 45 degrees left of the line to the player's offset point; five steps of 22.5 degrees fan
  // out to 45 degrees past it.
  const double first = std::atan2(progress.playerY - y + 32, progress.playerX - x + 32) - kPi / 4;
  for (int i = 0; i < 5; ++i) {
    const int n = findFreeSlot(kPoolBullets);
    if (n < 0) break;  // a full pool ends the fan
    const double a = first + i * kPi / 8;
    EnemyBullet& b = pools.bullets[n];
    b = EnemyBullet{};
    b.posX = x;
    b.posY = y;
    b.velX = 7 * std::cos(a);
    b.velY = 7 * std::sin(a);
    // Column 9 flies through walls and is not a splitter, so the new bullets never split again.
    b.cellColumn = 9;
    b.cellRow = 4;
    b.angle = a;
    b.damage = from.damage;
    b.lifetime = 255;
    b.active = 1;
    // Each new bullet is counted; the splitting bullet itself is left for the caller to free.
    ++pools.enemyBulletCount;
  }
  spawnEffect(kEffectSplit, x + 12, y + 12, 16, randomEffectAngle(), 1.0);
  playSe(res.se_enemy_shot01);
}
