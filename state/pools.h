// The six fixed pools of short-lived field objects, their records and live counters.
#pragma once
#include <cstdint>

struct PlayerShot {
  double posX, posY, velX, velY, accelX, accelY;
  int32_t lifetime, damage, shotType, colourVariant;
  double angle;
  int32_t stunFrames, animFrame, animTimer, waveTimer, active;
};

struct EnemyBullet {
  double posX, posY, velX, velY, accelX, accelY;  // px per frame; acceleration adds each frame
  int32_t lifetime, damage, cellColumn, cellRow;  // cell of pat_bullet02
  double angle;                                   // drawing rotation, radians
  int32_t burstMode, animFrame, animTimer, hitEffect, active;
};

struct Effect {
  double posX, posY;
  int32_t effectKind, frame, duration, mirror;
  double angle, scale;
  int32_t active;
};

// One enemy, boss or sliding trap: a live slot or an enemy template entry. Start
// values are the template defaults; a live slot is in use while life > 0.
struct EnemyRecord {
  int32_t x = 0, y = 0;                   // picture top-left in the map
  int32_t width = 0, height = 0;          // cell size times scale
  double posX = 0.0, posY = 0.0;          // exact position; x, y are its truncation
  double fallSpeed = 0.0;                 // positive downward
  int32_t facing = 1;                     // 1 right, -1 left
  int32_t hitStun = 0;
  int32_t airborne = 0;
  int32_t bodyLeft = 0, bodyTop = 0, bodyRight = 0, bodyBottom = 0;  // right-facing picture
  int32_t weakLeft = 0, weakTop = -1, weakRight = 0, weakBottom = 0;  // weakTop -1: no weak box
  int32_t spawned = 0;                    // placed by the spawner or summoned
  int32_t scale = 1;
  int32_t muzzleX = 0, muzzleY = 0;       // 0 = default firing point
  int32_t stateTimer = 0, stateTimer2 = 0, stateFlag = 0;
  double moveX = 0.0, moveY = 0.0;
  double knockback = 0.0;
  int32_t templateSlot = 0;               // selects the picture set
  int32_t animTimer = 0, animStep = 0;
  int32_t animCell[16] = {};
  int32_t animTime[16] = {};              // 0 ends a sequence
  int32_t attackTimer = 0;
  int32_t attackWait = 0;
  int32_t attackRest = 100;
  int32_t burstDone = 0;
  int32_t attackPattern = -1;             // -1 = choose anew
  int32_t burstGap[3] = {8, 8, 8};
  int32_t patternChance[3] = {100, 100, 100};
  int32_t aimMode[3] = {};
  int32_t bulletCount[3] = {};
  int32_t burstShots[3] = {};             // [0] = 0: never shoots
  int32_t spreadDivisor[3] = {10, 10, 10};
  double bulletSpeed[3] = {};
  int32_t bulletColour[3] = {};
  int32_t bulletShape[3] = {};
  int32_t bulletDamage[3] = {};
  int32_t bulletEffect[3] = {};
  int32_t level = 0;
  int32_t behaviour = 0;
  int32_t contactDamage = 0;
  int32_t contactEffect = 0;              // 0..2 push strength, 3..7 push and ailment
  int32_t dropChance = 60;
  int32_t dropTable = 0;
  int32_t life = 0, maxLife = 0;          // alive while life > 0
  double speedX = 0.0;
  double speedY = 0.0;
  int32_t defence = 0;
  int32_t flying = 0;
  int32_t ghost = 0;
  int32_t armoured = 0;
  int32_t knockbackResist = 0;            // 0 full push, 1 half, 2 none
  int32_t bossIndex = -1;                 // else the bossFlags entry set on defeat
  int32_t invulnerable = 0;
  double damageScale[8] = {1, 1, 1, 1, 1, 1, 1, 1};  // 0 = immune
  int32_t alpha = 0;                      // 0 opaque
  int32_t homeX = 0, homeY = 0;           // bottom centre of the picture where it was placed
  int32_t seen = 1;                       // 0 from placement until it has been on screen: holds fire
};

// A dropped coin, refill or key: 32 x 32 at (x, y) in room pixels.
struct Pickup {
  int32_t x, y, kind, frame, tick, lifetime, active;
};

struct TimedTile {
  int32_t column, row, timer, active;
};

enum PoolId { kPoolShots = 0, kPoolBullets = 1, kPoolEffects = 2, kPoolEnemies = 3, kPoolPickups = 4,
              kPoolTimedTiles = 5 };

constexpr int kMaxShots = 1000, kMaxBullets = 1000, kMaxEffects = 256, kMaxEnemies = 128,
              kMaxPickups = 64, kMaxTimedTiles = 32;

struct Pools {
  PlayerShot shots[kMaxShots];
  EnemyBullet bullets[kMaxBullets];
  Effect effects[kMaxEffects];
  EnemyRecord enemies[kMaxEnemies];
  Pickup pickups[kMaxPickups];
  TimedTile timedTiles[kMaxTimedTiles];
  int32_t playerShotCount, enemyBulletCount, effectCount, enemyCount, pickupCount, timedTileCount;
  int32_t spawnedCount;  // live enemies placed by random spawning (zeroed with pool 3)
};
extern Pools pools;

// The live counters by name (the state file and its test walk this list).
template <class F>
void forEachCounter(Pools& p, F&& f) {
  f("playerShotCount", p.playerShotCount);
  f("enemyBulletCount", p.enemyBulletCount);
  f("effectCount", p.effectCount);
  f("enemyCount", p.enemyCount);
  f("pickupCount", p.pickupCount);
  f("timedTileCount", p.timedTileCount);
  f("spawnedCount", p.spawnedCount);
}

int findFreeSlot(int pool);  // lowest free index, or -1
void clearPool(int pool);    // every marker 0, counter 0
void clearAllPools();
// Spawns an effect (the drawing is the effects subsystem's); returns the slot or -1.
int spawnEffect(int kind, double x, double y, int duration, double angle = 0.0, double scale = 1.0,
                int mirror = 1);
