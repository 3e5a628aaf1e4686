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
  double posX, posY, velX, velY;
  int32_t active;
};

struct Effect {
  double posX, posY;
  int32_t effectKind, frame, duration, mirror;
  double angle, scale;
  int32_t active;
};

// The enemy slot as far as the pools and the room loader need it; the enemy subsystem extends it.
struct EnemyRecord {
  int32_t life;
  int32_t x, y;
  double xf, yf;
  int32_t level;      // compared with the player's level for experience
  int32_t bossIndex;  // -1 ordinary enemy, else the bossFlags entry set on defeat
};

struct Pickup {
  double posX, posY;
  int32_t active;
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

int findFreeSlot(int pool);  // lowest free index, or -1
void clearPool(int pool);    // every marker 0, counter 0
void clearAllPools();
// Spawns an effect (the drawing is the effects subsystem's); returns the slot or -1.
int spawnEffect(int kind, double x, double y, int duration, double angle = 0.0, double scale = 1.0,
                int mirror = 1);
