// Player shots in flight and what they do to tiles and enemies.
#include "combat/player_shots.h"

#include "app/core.h"
#include "app/resources.h"
#include "combat/enemy_grid.h"
#include "combat/hit_rules.h"
#include "platform/platform.h"
#include "player/progression.h"
#include "player/shooting.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/tile_grid.h"

namespace {

// Cell counts of pat_bullet01 and ef_chargeshot1; drawShot skips a shot whose computed cell falls
// outside them rather than index past the array.
constexpr int kShotCells = 42, kChargeCells = 4;
enum : int { kEffectWallStop = 7, kEffectShotHit = 9, kEffectBlast = 11, kEffectWallBreak = 12, kEffectSpark = 6 };

// A spot near the point for a hit picture: up to 4 px off in each axis.
int jitter(int v) { return v - 4 + plat::random(8); }
double hitScale() { return 0.8 + 0.1 * plat::random(6); }
double sparkScale() {
  const int a = plat::random(3);
  return 1.4 + 0.1 * (a - plat::random(3));
}

// Room coordinates minus the camera give the screen spot. A nonzero angle draws rotated about an
// offset centre (64,32 for the charge picture, 12,12 for the others); otherwise a shot with velX
// <= 0 is drawn mirrored. Only the charge shot uses additive blending, reset to none before it
// returns.
void drawShot(const PlayerShot& s) {
  const int sx = static_cast<int>(s.posX) - world.cameraX, sy = static_cast<int>(s.posY) - world.cameraY;
  if (s.shotType == kTypeCharge) {
    const int cell = s.animFrame;
    if (cell < 0 || cell >= kChargeCells) return;
    plat::setBlendMode(plat::kBlendAdd, 255);
    if (s.angle != 0.0) plat::drawImageRotated(sx + 64, sy + 32, 1.0, s.angle, res.ef_chargeshot1[cell], 1);
    else if (s.velX <= 0) plat::drawImageMirrored(sx, sy, res.ef_chargeshot1[cell], 1);
    else plat::drawImage(sx, sy, res.ef_chargeshot1[cell], 1);
    plat::setBlendMode(plat::kBlendNone, 0);
    return;
  }
  const int cell = s.shotType + s.colourVariant + s.animFrame;
  if (cell < 0 || cell >= kShotCells) return;
  if (s.angle != 0.0) plat::drawImageRotated(sx + 12, sy + 12, 1.0, s.angle, res.pat_bullet01[cell], 1);
  else if (s.velX <= 0) plat::drawImageMirrored(sx, sy, res.pat_bullet01[cell], 1);
  else plat::drawImage(sx, sy, res.pat_bullet01[cell], 1);
}

// Wave shots add accel to the position, not to the velocity, so their speed stays constant while
// the sideways offset swings; each time waveTimer runs out the accel flips sign. Other types
// accelerate normally.
void moveShot(PlayerShot& s) {
  s.posX += s.velX;
  s.posY += s.velY;
  if (s.shotType == kTypeWave) {
    s.posX += s.accelX;
    s.posY += s.accelY;
    if (--s.waveTimer <= 0) {
      s.waveTimer = 16;  // swings back through the line to the other side
      s.accelX = -s.accelX;
      s.accelY = -s.accelY;
    }
  } else {
    s.velX += s.accelX;
    s.velY += s.accelY;
  }
  s.lifetime -= 1;
  const bool charge = s.shotType == kTypeCharge;
  // Charge shots step every 4 frames through 4 cells, the others every 5 frames through 3.
  if (++s.animTimer >= (charge ? 4 : 5)) {
    s.animTimer = 0;
    s.animFrame = (s.animFrame + 1) % (charge ? 4 : 3);
  }
}

// Breaks the wall under a room pixel; 1 when there was one.
int breakWallAt(int x, int y) {
  if (tileKindAt(x, y) != kTileBreakable) return 0;
  cell(x / 32, y / 32) = 0;  // tileKindAt saw a cell inside the room
  return 1;
}

// The target of the charge shot: the first live enemy whose body box its box overlaps.
int chargeTarget(const PlayerShot& s, bool& reachesWeak) {
  // Each chargeShotTouches call spawns a spark, so a hit on an enemy with a weak box can spawn
  // two: one for the body test and one for the weak test.
  int found = -1;
  forEnemiesNear(chargeBox(s), [&](int i) {
    const EnemyRecord& e = pools.enemies[i];
    if (!chargeShotTouches(s, enemyBodyBox(e))) return false;
    reachesWeak = !hasWeakBox(e) || chargeShotTouches(s, enemyWeakBox(e));
    found = i;
    return true;
  });
  return found;
}

void pushByGravity(EnemyRecord& e, const PlayerShot& s) {
  if (e.knockbackResist >= 2) return;
  const int L = progress.gravityShotLevel();
  // Gravity level 1..4 pushes 8, 5..7 pushes 10, 8 and up 12; resist 1 halves it and 2 or more
  // blocks it. Example: level 6, resist 1 and a shot moving left give knockback -5.
  double push = L <= 4 ? 8 : L <= 7 ? 10 : 12;
  if (e.knockbackResist == 1) push /= 2;
  e.knockback = s.velX <= 0 ? -push : push;
}

}  // namespace

Box chargeBox(const PlayerShot& s) {
  const int X = static_cast<int>(s.posX), Y = static_cast<int>(s.posY);
  const bool right = s.velX > 0;
  // The box sits ahead of the shot on its side of travel; vertical speed beyond 1 either way moves
  // it down or up. Example: X 100, Y 200, flying right and level, gives x 184..208 by y 220..244.
  if (s.velY > 1) return {right ? X + 75 : X + 30, Y + 43, right ? X + 98 : X + 53, Y + 66};
  if (s.velY < -1) return {right ? X + 75 : X + 30, Y - 2, right ? X + 98 : X + 53, Y + 21};
  return {right ? X + 84 : X + 20, Y + 20, right ? X + 108 : X + 44, Y + 44};
}

int chargeShotTouches(const PlayerShot& s, const Box& r) {
  const Box b = chargeBox(s);
  // Strict comparisons: unlike boxesMeet, boxes that only share an edge do not count.
  if (!(b.x1 < r.x2 && b.x2 > r.x1 && b.y1 < r.y2 && b.y2 > r.y1)) return 0;
  const int dx = plat::random(16), dy = plat::random(16);
  spawnEffect(kEffectShotHit, b.x1 + 12 + dx - 8, b.y1 + 12 + dy - 8, 12, randomEffectAngle(), hitScale());
  return 1;
}

int shotImpact(int slot) {
  PlayerShot& s = pools.shots[slot];
  if (core.transitionRequest != 0) return 0;
  const int px = static_cast<int>(s.posX + 12), py = static_cast<int>(s.posY + 12);
  const int vx = px - world.cameraX, vy = py - world.cameraY;
  // A shot whose centre lies more than 128 px outside the view leaves the pool.
  if (vx < -128 || vx > 768 || vy < -128 || vy > 608) return 1;

  const bool charge = s.shotType == kTypeCharge;
  const int k = (s.shotType == kTypeWave || charge) ? 0 : tileKindAt(px, py);
  bool brokeWall = false;
  if (k == kTileBreakable && progress.itemFlags[kItemBreakPower] == 1 &&
      (s.shotType == kTypeGatling || s.shotType == kTypeStorm || s.shotType == kTypeGravity)) {
    brokeWall = breakWallAt(px, py) == 1;
    if (brokeWall) playSe(res.se_blockbreak);
  }

  int hit = kHitNone;
  bool target = false, missedWeak = false;
  if (pools.enemyCount > 0) {
    bool reachesWeak = true;
    int t = -1;
    if (charge) {
      t = chargeTarget(s, reachesWeak);
    } else {
      t = gridEnemyAtPoint(px, py);
      if (t >= 0) {
        const EnemyRecord& e = pools.enemies[t];
        reachesWeak = !hasWeakBox(e) || containsPoint(enemyWeakBox(e), px, py);
      }
    }
    if (t >= 0) {
      target = true;
      missedWeak = !reachesWeak;
      EnemyRecord& e = pools.enemies[t];
      // A charge shot only hits an enemy with no hit-stun left, so flying through one enemy does
      // not wound it on every frame; the stun it sets spaces the hits.
      if (!charge || e.hitStun < 1) {
        // Non-charge shots take scale index shotType / 6; damageEnemy returns kHitNone for an
        // index outside 0..7.
        const int scale = charge ? static_cast<int>(kScaleCharge) : s.shotType / 6;
        hit = damageEnemy(t, s.damage, scale, s.stunFrames, reachesWeak);
        if (hit == kHitDamaged && s.shotType == kTypeGravity) pushByGravity(e, s);
      }
    }
  }

  if (charge) {
    if (hit == kHitBlocked) {
      const Box b = chargeBox(s);
      showBlockedHit((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }
    // Returning 1 stops the charge shot: on a missed weak point, or on damage while the charge
    // level is below 8. A block by invulnerability or immunity, or damage at level 8 and up, lets
    // it fly on.
    return (hit == kHitDamaged && progress.chargeShotLevel() < 8) || missedWeak ? 1 : 0;
  }

  // A non-charge shot flies on over tiles up to kTileOneWay when it met no enemy; otherwise it
  // stops here with one effect, chosen in order: broken wall, damage, block, plain wall stop. A
  // blast shot then explodes at that spot.
  if (k <= kTileOneWay && !target) return 0;
  if (brokeWall) spawnEffect(kEffectWallBreak, jitter(px), jitter(py), 16, randomEffectAngle(), 1.0);
  else if (hit == kHitDamaged) spawnEffect(kEffectShotHit, jitter(px), jitter(py), 12, randomEffectAngle(), hitScale());
  else if (hit == kHitBlocked) showBlockedHit(px, py);
  else spawnEffect(kEffectWallStop, s.posX, s.posY, 8);
  if (s.shotType == kTypeBlast) blastExplosion(px, py);
  return 1;
}

void updatePlayerShots() {
  // The enemy grid read by gridEnemyAtPoint and forEnemiesNear is built before any shot is tested
  // and released after the last one.
  beginEnemyGrid();
  int left = pools.playerShotCount;
  for (int i = 0; i < kMaxShots && left > 0; ++i) {
    PlayerShot& s = pools.shots[i];
    if (s.active != 1) continue;
    --left;
    // Removal is decided before drawing, so a shot is never drawn on the frame it expires or hits;
    // playerShotCount drops with it.
    if (s.lifetime < 1 || shotImpact(i) == 1) {
      s.active = 0;
      pools.playerShotCount -= 1;
      continue;
    }
    drawShot(s);
    moveShot(s);
  }
  endEnemyGrid();
}

void blastExplosion(int x, int y) {
  const int L = progress.blastShotLevel();
  const int tier = L <= 4 ? 0 : L <= 7 ? 1 : 2;
  constexpr double kScale[3] = {1.5, 2.0, 2.5};
  constexpr int kRadius[3] = {50, 70, 95};
  spawnEffect(kEffectBlast, x, y, 16, randomEffectAngle(), kScale[tier]);
  const int r = kRadius[tier];
  const Box square{x - r, y - r, x + r, y + r};

  // Example: levelBonus 3 and blast level 5 give (3 + 10 + 12) x 2 = 50 attack before defence and
  // scale.
  const int attack = (levelBonus() + 2 * L + 12) * 2;
  bool damaged = false, blocked = false;
  forEnemiesNear(square, [&](int i) {
    EnemyRecord& e = pools.enemies[i];
    if (!boxesMeet(enemyBodyBox(e, true), square)) return false;
    const bool reachesWeak = !hasWeakBox(e) || boxesMeet(enemyWeakBox(e, true), square);
    // Each blocked enemy shows its bar and a spark, but the sounds below play at most once per
    // explosion.
    if (e.invulnerable == 1 || e.damageScale[kScaleBlast] == 0.0 || !reachesWeak) {
      showEnemyBar(e);
      showBlockedHit(e.x + e.width / 2, e.y + e.height / 2);
      blocked = true;
      return false;
    }
    if (e.invulnerable != 0) return false;
    woundEnemy(i, attackDamage(attack, e.defence, e.damageScale[kScaleBlast]), 6);
    spawnEffect(kEffectSpark, e.x + e.width / 2, e.y + e.height / 2, 8, randomEffectAngle(), sparkScale());
    damaged = true;
    if (e.life <= 0) awardEnemyDefeat(i);
    return false;
  });
  if (damaged) playSe(res.se_hit02);
  if (blocked) playSe(res.se_nodamage);

  if (progress.itemFlags[kItemBreakPower] == 1) {
    bool broke = false;
    // Tiles are sampled every 32 px across the square; each broken one gets an effect at its
    // tile's centre, e.g. cx 70 gives 64 + 16 = 80.
    for (int cx = x - r; cx < x + r; cx += 32)
      for (int cy = y - r; cy < y + r; cy += 32)
        if (breakWallAt(cx, cy)) {
          spawnEffect(kEffectWallBreak, cx / 32 * 32 + 16, cy / 32 * 32 + 16, 16, randomEffectAngle(), 1.0);
          broke = true;
        }
    if (broke) playSe(res.se_blockbreak);
  }
  playSe(res.se_blast);
}
