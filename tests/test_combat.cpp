// Player shots, the sword, hits on enemies, enemy bullets and the effect pass.
#include <cmath>
#include <random>
#include <vector>

#include "app/core.h"
#include "combat/bullet_hits.h"
#include "combat/effects.h"
#include "combat/enemy_grid.h"
#include "combat/hit_rules.h"
#include "combat/player_shots.h"
#include "combat/sword_hits.h"
#include "player/shooting.h"
#include "state/combat_state.h"
#include "state/hud_state.h"
#include "test_player_fixture.h"

namespace {

// Used for the expected shot and piece angles.
constexpr double kPi = 3.14159265358979323846;

// A 32 x 32 enemy whose whole picture is its body.
EnemyRecord block(int x, int y, int life = 1000) {
  // posX/posY repeat x/y. The body box covers the whole 32 x 32 picture, edges 0 to 31 inclusive.
  // Life starts at 1000 so tests read damage as 1000 - life.
  EnemyRecord e;
  e.x = x, e.y = y, e.posX = x, e.posY = y;
  e.width = e.height = 32;
  e.bodyLeft = 0, e.bodyTop = 0, e.bodyRight = 31, e.bodyBottom = 31;
  e.life = e.maxLife = life;
  return e;
}

// An enemy one pixel big, at a room pixel.
EnemyRecord dot(int x, int y) {
  // The body box shrinks to 0..0, so only pixel (x, y) is body; the tests use it to probe box
  // edges one pixel at a time.
  EnemyRecord e = block(x, y);
  e.width = e.height = 1;
  e.bodyRight = e.bodyBottom = 0;
  return e;
}

// Each test starts with empty pools, the camera at the origin, no transition request and 999 MP,
// so a cost reads as 999 - magic.
class Combat : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    clearAllPools();
    stand(400, 14);
    world.cameraX = world.cameraY = 0;
    core.transitionRequest = 0;
    progress.magic = progress.maxMagic = 999;
  }
  // Bumps enemyCount with each placed enemy, because the test's own full search stops after
  // enemyCount live enemies.
  static int place(const EnemyRecord& e) {
    const int slot = findFreeSlot(kPoolEnemies);
    pools.enemies[slot] = e;
    ++pools.enemyCount;
    return slot;
  }
  // Lifetime 200 and damage 10 are defaults. Other tests change cellColumn and cellRow to pick
  // other bullet behaviours, such as column 6 row 5, column 3 row 4 and column 9.
  static int bullet(double x, double y, double vx = 0, double vy = 0) {
    const int slot = findFreeSlot(kPoolBullets);
    EnemyBullet& b = pools.bullets[slot];
    b = EnemyBullet{};
    b.posX = x, b.posY = y, b.velX = vx, b.velY = vy;
    b.lifetime = 200, b.damage = 10, b.cellColumn = 0, b.active = 1;
    ++pools.enemyBulletCount;
    return slot;
  }
  // Lifetime 100, stun 3 and a default damage of 50, the figure the enemy tests subtract.
  static int shot(int type, double x, double y, double vx, double vy, int damage = 50) {
    const int slot = findFreeSlot(kPoolShots);
    PlayerShot& s = pools.shots[slot];
    s = PlayerShot{};
    s.posX = x, s.posY = y, s.velX = vx, s.velY = vy;
    s.lifetime = 100, s.damage = damage, s.shotType = type, s.stunFrames = 3, s.active = 1;
    ++pools.playerShotCount;
    return slot;
  }
  // The live shots in slot order.
  static std::vector<PlayerShot> liveShots() {
    std::vector<PlayerShot> v;
    for (const PlayerShot& s : pools.shots)
      if (s.active == 1) v.push_back(s);
    return v;
  }
  // One frame of the shooting step with the shot button held or not.
  static void shootFrame(bool held) {
    input.act = ActionState{};
    input.act.actShot = held;
    shotStep();
  }
};

// Each row fires one shot from a fresh fixture and reads the MP spent, the shot count, and the
// first shot's damage, lifetime, stun, colour and speed. Colour is 3 for gatling, storm, wave and
// blast above level 1, while gravity and charge keep 0. Speed is 10 for gatling and charge, 8 for
// storm, wave and blast, and 3 for gravity.
TEST_F(Combat, EachKindCostsDamagesLivesAndCoolsDownByLevelBonusesAndW) {
  struct Case {
    const char* name;
    int kind, L, level;
    bool souls;
    double cost;
    int shots, damage, lifetime, stun, cooldown, colour;
    double speed;
  } cases[] = {
      {"gatling 1", 0, 1, 1, false, 2.1, 1, 27, 21, 2, 2, 0, 10},
      {"gatling 5, W 2, souls", 0, 5, 10, true, 1.75, 1, 44, 29, 2, 2, 3, 10},
      {"gatling 8", 0, 8, 1, false, 1.96, 1, 48, 28, 2, 2, 3, 10},
      {"storm 1", 1, 1, 1, false, 4.6, 3, 29, 20, 4, 9, 0, 8},
      {"storm 5, W 2, souls", 1, 5, 10, true, 5.3, 5, 41, 28, 4, 7, 3, 8},
      {"storm 8", 1, 8, 1, false, 6.7, 7, 43, 27, 4, 9, 3, 8},
      {"wave 1", 2, 1, 1, false, 4.35, 2, 25, 45, 3, 8, 0, 8},
      {"wave 5", 2, 5, 1, false, 5.35, 4, 37, 49, 3, 8, 3, 8},
      {"wave 8, W 2, souls", 2, 8, 10, true, 5.6, 6, 50, 56, 3, 5, 3, 8},
      {"blast 1", 3, 1, 1, false, 7.8, 1, 44, 129, 5, 16, 0, 8},
      {"blast 4, W 2, souls", 3, 4, 10, true, 8.0, 1, 69, 135, 5, 11, 3, 8},
      {"gravity 1", 4, 1, 1, false, 6.5, 1, 50, 59, 1, 14, 0, 3},
      {"gravity 3, W 2, souls", 4, 3, 10, true, 6.3, 1, 73, 73, 1, 10, 0, 3},
      {"charge 1", 5, 1, 1, false, 20.6, 1, 140, 42, 12, 16, 0, 10},
      {"charge 8, W 2, souls", 5, 8, 10, true, 22.2, 1, 246, 60, 12, 11, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture runs SetUp only once per test, so it is called again to clear pools, MP and
    // levels between rows.
    SetUp();
    progress.shotLevel[c.kind] = c.L;
    progress.level = c.level;
    // The souls are every item flag from kItemFireSoul to kItemEarthSoul.
    for (int item = kItemFireSoul; item <= kItemEarthSoul; ++item) progress.itemFlags[item] = c.souls;
    fireShot(c.kind);
    EXPECT_NEAR(999 - progress.magic, c.cost, 1e-9);
    const auto shots = liveShots();
    ASSERT_EQ(static_cast<int>(shots.size()), c.shots);
    EXPECT_EQ(shots[0].damage, c.damage);
    EXPECT_EQ(shots[0].lifetime, c.lifetime);
    EXPECT_EQ(shots[0].stunFrames, c.stun);
    EXPECT_EQ(shots[0].colourVariant, c.colour);
    // Speed is compared as the velocity's length, so storm's angled shots compare like the
    // straight ones.
    EXPECT_NEAR(std::hypot(shots[0].velX, shots[0].velY), c.speed, 1e-9);
    EXPECT_EQ(player.shotCooldown, c.cooldown);
  }
}

// Level 8 wave fires two passes of three shots. The waving shots swing through accelY -8 and +8,
// and the straight ones have 0.
TEST_F(Combat, WaveStraightShotsAndBlastFallFromTheirLevels) {
  progress.shotLevel[kShotWave] = 8;
  fireShot(kShotWave);
  // Per pass: the waving shot, the level-5 straight one, the level-8 straight one.
  const auto w = liveShots();
  ASSERT_EQ(w.size(), 6u);
  const int damage[6] = {46, 34, 32, 46, 34, 32};
  const double speed[6] = {8, 8, 7, 8, 8, 7};
  const int colour[6] = {3, 3, 0, 3, 3, 0};
  const double swing[6] = {-8, 0, 0, 8, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w[i].damage, damage[i]) << i;
    EXPECT_DOUBLE_EQ(w[i].velX, speed[i]) << i;
    EXPECT_EQ(w[i].colourVariant, colour[i]) << i;
    EXPECT_EQ(w[i].accelY, swing[i]) << i;
  }
  SetUp();
  fireShot(kShotBlast);
  EXPECT_EQ(liveShots()[0].accelY, 0.25);
}

// One press fires a burst with shots two frames apart: 2 shots at level 1, 3 at level 5, 4 at
// level 8. Each later shot is 1 slower (10, 9, 8, 7) and weaker. The cooldown after the last shot
// is 6, 4 or 2.
TEST_F(Combat, GatlingBurstsLeaveTwoFramesApartByLevel) {
  struct Case {
    int L;
    std::vector<int> frames, damage;
    int finalCooldown;
  } cases[] = {
      {1, {0, 2}, {27, 26}, 6},
      {5, {0, 2, 4}, {39, 38, 32}, 4},
      {8, {0, 2, 4, 6}, {48, 47, 38, 38}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L);
    SetUp();
    progress.shotLevel[0] = c.L;
    std::vector<int> frames, damage;
    std::vector<double> speed;
    for (int f = 0; f < 12; ++f) {
      // A rise in the shot count marks a frame that fired.
      const int before = pools.playerShotCount;
      shootFrame(f == 0);  // one press, then released
      if (pools.playerShotCount > before) {
        frames.push_back(f);
        const PlayerShot s = liveShots().back();
        damage.push_back(s.damage);
        speed.push_back(s.velX);
        // The cooldown is checked on the frame the last expected shot of the burst appears.
        if (pools.playerShotCount == static_cast<int>(c.frames.size())) {
          EXPECT_EQ(player.shotCooldown, c.finalCooldown);
        }
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(damage, c.damage);
    for (size_t i = 0; i < speed.size(); ++i) EXPECT_DOUBLE_EQ(speed[i], 10.0 - i);
    // No request is left over once the burst is done.
    EXPECT_EQ(player.shotRequest, 0);
  }
}

// With a cooldown of 3, the press on the first frame is remembered and fires on the third frame
// with the button already released.
TEST_F(Combat, FireDecisionPendingPressesChargeAndMp) {
  // A press during the cooldown fires the moment the cooldown ends, without a new press.
  player.shotCooldown = 3;
  shootFrame(true);
  shootFrame(false);
  EXPECT_EQ(pools.playerShotCount, 0);
  shootFrame(false);
  EXPECT_EQ(pools.playerShotCount, 1);

  // Holding without the charge shot fires once.
  SetUp();
  // Sixty held frames fire a single level-1 burst of two, and without the charge shot nothing
  // charges.
  for (int f = 0; f < 60; ++f) shootFrame(true);
  EXPECT_EQ(pools.playerShotCount, 2);  // one gatling burst of two
  EXPECT_EQ(player.chargeCounter, 0);

  // With it, 48 held frames after the shot charge fully; 47 fire nothing on release.
  for (int held : {47, 48}) {
    SCOPED_TRACE(held);
    SetUp();
    progress.shotLevel[5] = 1;
    progress.shotLevel[0] = 0;  // the press fires nothing visible
    progress.magic = 999;
    for (int f = 0; f < 3; ++f) shootFrame(true);  // the press and its two-shot burst
    // The press's own burst is cleared, so only a charge shot could be counted.
    clearPool(kPoolShots);
    for (int f = 0; f < held; ++f) shootFrame(true);
    shootFrame(false);
    EXPECT_EQ(pools.playerShotCount, held == 48 ? 1 : 0);
    EXPECT_EQ(player.chargeCounter, 0);
  }

  // 0.1 MP short: nothing leaves and the pending press is dropped.
  SetUp();
  progress.magic = 2.0;
  fireShot(kShotGatling);
  EXPECT_EQ(pools.playerShotCount, 0);
  EXPECT_EQ(player.shotRequest, 0);
  EXPECT_EQ(progress.magic, 2.0);
}

// Spawn point and angle by pose. The left positions mirror the right ones about x 420 (456 + 384 =
// 443 + 397 = 840). Crouching puts the shot 14 px lower, up aims at -pi/4, and hold-down aims at
// pi/4, or 3pi/4 facing left.
TEST_F(Combat, ShotsLeaveByPoseAndAim) {
  struct Case {
    const char* name;
    int facing, crouching, pad;
    bool holdDown;
    int x, y;
    double angle;
  } cases[] = {
      {"right", 1, 0, 0, false, 456, 391, 0},
      {"left", -1, 0, 0, false, 384, 391, kPi},
      {"crouching: 14 lower", 1, 1, 0, false, 456, 405, 0},
      {"crouching, down held: straight", 1, 1, kPadDown, false, 456, 405, 0},
      {"up", 1, 0, kPadUp, false, 448, 373, -kPi / 4},
      {"hold-down", 1, 0, 0, true, 443, 418, kPi / 4},
      {"hold-down, left", -1, 0, 0, true, 397, 418, 3 * kPi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    player.facing = c.facing;
    player.crouching = c.crouching;
    // padBits is set directly, without readInput, because the aim reads the raw directions.
    input.padBits = c.pad;
    input.act.actHoldDown = c.holdDown;
    fireShot(kShotGatling);
    const PlayerShot s = liveShots().at(0);
    EXPECT_EQ(s.posX, c.x);
    EXPECT_EQ(s.posY, c.y);
    EXPECT_NEAR(s.angle, c.angle, 1e-12);
  }
}

// Level 1 fans 3 shots pi/5 apart, level 5 fans 5 shots pi/6 apart, and level 8 fans 7 shots pi/8
// apart. Facing left centres the fan on pi. Each velocity is 8 times the cosine and sine of its
// angle.
TEST_F(Combat, StormFansOut) {
  struct Case {
    int L, facing;
    std::vector<double> angles;
  } cases[] = {
      {1, 1, {-kPi / 5, 0, kPi / 5}},
      {5, 1, {-kPi / 3, -kPi / 6, 0, kPi / 6, kPi / 3}},
      {8, 1, {-3 * kPi / 8, -kPi / 4, -kPi / 8, 0, kPi / 8, kPi / 4, 3 * kPi / 8}},
      {1, -1, {kPi - kPi / 5, kPi, kPi + kPi / 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L);
    SetUp();
    progress.shotLevel[1] = c.L;
    player.facing = c.facing;
    fireShot(kShotStorm);
    const auto shots = liveShots();
    ASSERT_EQ(shots.size(), c.angles.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(shots[i].angle, c.angles[i], 1e-12);
      EXPECT_NEAR(shots[i].velX, 8 * std::cos(c.angles[i]), 1e-12);
      EXPECT_NEAR(shots[i].velY, 8 * std::sin(c.angles[i]), 1e-12);
    }
  }
}

TEST_F(Combat, WaveShotsSwing64PixelsEachSideInOppositePhase) {
  world.cameraX = 300;  // keeps the 320 px of flight in view
  fireShot(kShotWave);
  const auto start = liveShots();
  ASSERT_EQ(start.size(), 2u);
  for (int t = 1; t <= 40; ++t) {
    updatePlayerShots();
    // Out to 64 in 8 frames, across to the other side in 16, back in 16.
    const double swing = t <= 8 ? -8.0 * t : t <= 24 ? -64 + 8.0 * (t - 8) : 64 - 8.0 * (t - 24);
    const auto now = liveShots();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_DOUBLE_EQ(now[0].posY - start[0].posY, swing) << t;
    EXPECT_DOUBLE_EQ(now[1].posY - start[1].posY, -swing) << t;
    // Both pass keeps a steady 8 px per frame forward whatever the swing.
    EXPECT_DOUBLE_EQ(now[0].posX - start[0].posX, 8.0 * t) << t;
  }
}

// The shot point 480,400 lies in cell (15,12) of the solid block. Gatling and blast report a stop
// (1) while wave and charge pass (0), and only the blast leaves an effect of kind 11.
TEST_F(Combat, WavesAndChargesIgnoreWallsBlastsExplodeThere) {
  fill(15, 12, 16, 13, kSolid);
  struct Case { int type; bool passes; } cases[] = {
      {kTypeGatling, false}, {kTypeWave, true}, {kTypeBlast, false}, {kTypeCharge, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    clearAllPools();
    const int s = shot(c.type, 480, 400, 8, 0);
    EXPECT_EQ(shotImpact(s), c.passes ? 0 : 1);
    bool burst = false;
    for (const Effect& e : pools.effects) burst |= e.active == 1 && e.effectKind == 11;
    EXPECT_EQ(burst, c.type == kTypeBlast);
  }
}

// Tile value 5 is made breakable. A shot at 480,390 meets cell (15,12), which clears only with the
// break power and only for gatling, storm and gravity; wave and charge leave it.
TEST_F(Combat, BreakableWallsBreakOnlyWithThePowerAndOnlyForSomeKinds) {
  struct Case { int type; bool power, breaks; } cases[] = {
      {kTypeGatling, true, true},  {kTypeStorm, true, true}, {kTypeGravity, true, true},
      {kTypeGatling, false, false}, {kTypeGravity, false, false}, {kTypeWave, true, false},
      {kTypeCharge, true, false},
  };
  world.tileKind[5] = kTileBreakable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    clearAllPools();
    cell(15, 12) = 5;
    progress.itemFlags[kItemBreakPower] = c.power;
    shotImpact(shot(c.type, 480, 390, 8, 0));
    EXPECT_EQ(cell(15, 12), c.breaks ? 0 : 5);
  }
}

// The blast reaches 50, 70 and 95 px at levels 1, 5 and 8. A dot at x + r is hit and one at x - r
// - 1 is not. Damage is (2L + 12) * 2, so 44 at level 5, with a hit stun of 6.
TEST_F(Combat, BlastReachesItsSquareAndBreaksWallsOnItsGrid) {
  struct Case { int L, r; } cases[] = {{1, 50}, {5, 70}, {8, 95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L);
    for (int power = 0; power < 2; ++power) {
      SetUp();
      world.tileKind[5] = kTileBreakable;
      progress.shotLevel[3] = c.L;
      progress.itemFlags[kItemBreakPower] = power;
      fill(0, 0, 30, 30, 5);
      const int x = 400, y = 400;
      const int in = place(dot(x + c.r, y)), out = place(dot(x - c.r - 1, y));
      blastExplosion(x, y);
      EXPECT_EQ(pools.enemies[in].life, 1000 - (2 * c.L + 12) * 2);
      EXPECT_EQ(pools.enemies[in].hitStun, 6);
      EXPECT_EQ(pools.enemies[out].life, 1000);
      // Columns and rows from x - r in 32-pixel steps while below x + r.
      for (int col = 8; col <= 16; ++col) {
        // Level 1 worked through: r 50 gives first (350) / 32 = 10 and last (350 + 99 / 32 * 32) /
        // 32 = 446 / 32 = 13, so columns 10 to 13 break when the power is held.
        const int first = (x - c.r) / 32, last = (x - c.r + (2 * c.r - 1) / 32 * 32) / 32;
        const bool broken = power && col >= first && col <= last;
        EXPECT_EQ(cell(col, y / 32), broken ? 0 : 5) << col;
      }
    }
  }
}

TEST_F(Combat, ChargeBoxFollowsTheFlight) {
  // From position 100,200 the box is 24 px square: 184..208 x 220..244 flying right and 120..144
  // flying left. Diagonal flight gives a 23 px box pushed along the velocity.
  struct Case { double vx, vy; Box box; } cases[] = {
      {10, 0, {184, 220, 208, 244}},   {-10, 0, {120, 220, 144, 244}},
      {7, 7, {175, 243, 198, 266}},    {-7, 7, {130, 243, 153, 266}},
      {7, -7, {175, 198, 198, 221}},   {-7, -7, {130, 198, 153, 221}},
  };
  for (const Case& c : cases) {
    PlayerShot s{};
    s.posX = 100, s.posY = 200, s.velX = c.vx, s.velY = c.vy;
    const Box b = chargeBox(s);
    EXPECT_EQ(b.x1, c.box.x1) << c.vx << " " << c.vy;
    EXPECT_EQ(b.y1, c.box.y1);
    EXPECT_EQ(b.x2, c.box.x2);
    EXPECT_EQ(b.y2, c.box.y2);
    // Overlap is strict: a rectangle ending on the box edge misses.
    EXPECT_EQ(chargeShotTouches(s, Box{b.x2, b.y1, b.x2 + 5, b.y2}), 0);
    EXPECT_EQ(chargeShotTouches(s, Box{b.x2 - 1, b.y1, b.x2 + 5, b.y2}), 1);
  }
}

// At level 1 the shot stops after hitting; from level 8 it flies on. Damage is 100 - defence 10 =
// 90. A touch on armour beside the weak box stops it without damage. It passes through an
// invulnerable enemy and does not hit a stunned one again.
TEST_F(Combat, ChargeShotPassesThroughFromLevelEight) {
  struct Case {
    const char* name;
    int L;
    bool weakMissed, invulnerable, stunned, removed;
    int damageTaken;
  } cases[] = {
      {"level 1: stops at its victim", 1, false, false, false, true, 90},
      {"level 8: flies on", 8, false, false, false, false, 90},
      {"a missed weak box stops it", 8, true, false, false, true, 0},
      {"through the invulnerable", 1, false, true, false, false, 0},
      {"a stunned enemy is not hit again", 1, false, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    progress.shotLevel[5] = c.L;
    EnemyRecord e = block(200, 200);
    if (c.weakMissed) e.weakLeft = 30, e.weakTop = 30, e.weakRight = 31, e.weakBottom = 31;
    e.invulnerable = c.invulnerable;
    e.hitStun = c.stunned ? 5 : 0;
    e.defence = 10;
    const int t = place(e);
    const int s = shot(kTypeCharge, 110, 180, 10, 0, 100);  // box 194..218 x 200..224
    EXPECT_EQ(shotImpact(s), c.removed ? 1 : 0);
    EXPECT_EQ(1000 - pools.enemies[t].life, c.damageTaken);
  }
}

// Damage is (attack - defence) * scale, truncated: (50 - 23) * 0.7 = 18.9 gives 18. Ailment 4
// halves first: 18.9 / 2 = 9.45 gives 9. Attack below defence still takes 1. The 2 picks
// damageScale[2] and the 7 is the stun given only on damage. The enemy bar timer and bar life
// update even when the hit is blocked.
TEST_F(Combat, DamageEnemyRule) {
  struct Case {
    const char* name;
    int invulnerable;
    double scale;
    bool reachesWeak;
    int defence, ailment, attack;
    int result, taken;
  } cases[] = {
      {"plain", 0, 1.0, true, 10, 0, 50, kHitDamaged, 40},
      {"scaled, truncated", 0, 0.7, true, 23, 0, 50, kHitDamaged, 18},
      {"ailment 4 halves before truncating", 0, 0.7, true, 23, 4, 50, kHitDamaged, 9},
      {"defence above attack: floor of 1", 0, 1.0, true, 90, 0, 50, kHitDamaged, 1},
      {"weak box missed", 0, 1.0, false, 0, 0, 50, kHitBlocked, 0},
      {"invulnerable", 1, 1.0, true, 0, 0, 50, kHitBlocked, 0},
      {"zero scale", 0, 0.0, true, 0, 0, 50, kHitBlocked, 0},
      {"a huge scale cannot wrap life", 0, 1e300, true, 0, 0, 50, kHitDamaged, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EnemyRecord e = block(100, 100);
    e.invulnerable = c.invulnerable;
    e.damageScale[2] = c.scale;
    e.defence = c.defence;
    player.ailment = c.ailment;
    hud.enemyBarTimer = 0;
    const int t = place(e);
    EXPECT_EQ(damageEnemy(t, c.attack, 2, 7, c.reachesWeak), c.result);
    // A taken of -1 stands for a hit too large to count; the only check is that life went below
    // zero.
    if (c.taken >= 0) EXPECT_EQ(1000 - pools.enemies[t].life, c.taken);
    else EXPECT_LT(pools.enemies[t].life, 0);  // down, never wrapped to a live value
    EXPECT_EQ(hud.enemyBarTimer, 250);
    EXPECT_EQ(hud.enemyBarLife, pools.enemies[t].life);
    EXPECT_EQ(pools.enemies[t].hitStun, c.result == kHitDamaged ? 7 : 0);
  }
}

// A hit that takes nothing shows why: a small spark where it glanced off (and the dull sound), never
// the wound picture; a hit that wounds shows the wound picture.
TEST_F(Combat, BlockedHitsSparkWhereTheyGlanceOff) {
  // The three effect kinds this test counts.
  constexpr int kSpark = 6, kWound = 9, kWallStop = 7;
  struct Case {
    const char* name;
    int type;
    bool weakMissed, invulnerable;
    int want;
  } cases[] = {
      {"a shot on armour beside the weak spot", kTypeGatling, true, false, kSpark},
      {"a shot on the invulnerable", kTypeGatling, false, true, kSpark},
      {"a charge shot on armour", kTypeCharge, true, false, kSpark},
      {"a shot that wounds", kTypeGatling, false, false, kWound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EnemyRecord e = block(200, 200);
    if (c.weakMissed) e.weakLeft = 30, e.weakTop = 30, e.weakRight = 31, e.weakBottom = 31;
    e.invulnerable = c.invulnerable;
    const int t = place(e);
    // The charge shot starts at 110,180 so its box (194..218 x 200..224) overlaps the block, and
    // the other shots sit on the block itself.
    const int s = c.type == kTypeCharge ? shot(kTypeCharge, 110, 180, 10, 0, 100) : shot(c.type, 200, 200, 10, 0);
    shotImpact(s);
    int sparks = 0, wounds = 0, stops = 0;
    for (const Effect& f : pools.effects) {
      if (f.active != 1) continue;
      sparks += f.effectKind == kSpark;
      wounds += f.effectKind == kWound;
      stops += f.effectKind == kWallStop;
    }
    EXPECT_EQ(sparks > 0, c.want == kSpark);
    EXPECT_EQ(stops, 0);
    if (c.type != kTypeCharge) {
      EXPECT_EQ(wounds > 0, c.want == kWound);  // the charge box glows on any touch
    }
    EXPECT_EQ(pools.enemies[t].life < 1000, c.want == kWound);
  }
}

// The shots sit 12 px up-left of the point checked, which lands at x 340, in the picture's right
// half, and at x 310, in its left half. Facing left moves the body box to the left half, so only
// the second shot hits.
TEST_F(Combat, AShotFindsItsEnemyByPointAndMirroredBoxes) {
  // A body box on the right half of the picture; facing left it is on the left half.
  EnemyRecord e = block(300, 380);
  e.width = 64;
  e.bodyLeft = 32, e.bodyRight = 63;
  e.facing = -1;
  const int t = place(e);
  const int far = shot(kTypeGatling, 300 + 40 - 12, 390 - 12, 10, 0);  // point in the right half
  EXPECT_EQ(shotImpact(far), 0);
  const int near = shot(kTypeGatling, 300 + 10 - 12, 390 - 12, 10, 0);
  EXPECT_EQ(shotImpact(near), 1);
  EXPECT_EQ(pools.enemies[t].life, 1000 - 50);
}

// The shot pass's grid answers what the search over every enemy answers: crowded, strange
// (reversed edges, a huge body, far out of view) and dead enemies, a count short of the live ones,
// and a defeat in the middle of the pass.
TEST_F(Combat, TheEnemyGridFindsWhatTheFullSearchFinds) {
  std::mt19937 rng(27);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  world.cameraX = 3000, world.cameraY = 1000;
  for (int scene = 0; scene < 40; ++scene) {
    clearAllPools();
    const int n = pick(1, kMaxEnemies);
    for (int k = 0; k < n; ++k) {
      EnemyRecord e = block(world.cameraX + pick(-400, 1000), world.cameraY + pick(-400, 800), pick(-1, 3));
      e.facing = pick(0, 1) ? 1 : -1;
      e.width = pick(1, 90);
      e.bodyLeft = pick(-20, 40), e.bodyRight = pick(-20, 80), e.bodyTop = pick(-20, 40), e.bodyBottom = pick(-20, 80);
      if (k % 37 == 5) e.bodyRight = e.bodyBottom = 700;  // a boss-sized body
      if (k % 41 == 7) e.x += 40000;                      // held far off the grid
      pools.enemies[pick(0, kMaxEnemies - 1)] = e;
    }
    int live = 0;
    for (const EnemyRecord& e : pools.enemies) live += e.life > 0;
    // Half the live count checks that the grid also stops at enemyCount rather than at every live
    // slot.
    pools.enemyCount = scene % 5 == 4 ? live / 2 : live;  // every fifth scene counts short
    // The grid is built here for the whole query run and closed by endEnemyGrid below.
    beginEnemyGrid();
    for (int q = 0; q < 400; ++q) {
      const int x = world.cameraX + pick(-300, 940), y = world.cameraY + pick(-300, 780);
      ASSERT_EQ(gridEnemyAtPoint(x, y), enemyAtPoint(x, y)) << "scene " << scene << " at " << x << "," << y;
      const Box area{x, y, x + pick(-120, 120), y + pick(-120, 120)};
      std::vector<int> viaGrid, viaAll;
      forEnemiesNear(area, [&](int i) {
        // The second argument of enemyBodyBox alternates between queries, so both settings are
        // compared.
        if (boxesMeet(enemyBodyBox(pools.enemies[i], q % 2 == 0), area)) viaGrid.push_back(i);
        return false;
      });
      int left = pools.enemyCount;
      for (int i = 0; i < kMaxEnemies && left > 0; ++i) {
        if (pools.enemies[i].life <= 0) continue;
        --left;
        if (boxesMeet(enemyBodyBox(pools.enemies[i], q % 2 == 0), area)) viaAll.push_back(i);
      }
      ASSERT_EQ(viaGrid, viaAll) << "scene " << scene;
      if (q % 50 == 49) {  // a defeat: the enemy leaves the count and the grid sorts them again
        const int t = enemyAtPoint(x, y);
        if (t >= 0) {
          pools.enemies[t].life = 0;
          --pools.enemyCount;
        }
      }
    }
    endEnemyGrid();
  }
}

// Push 8 at level 1 and 10 at level 5, with the sign of the shot's velocity. At level 8, knockback
// resist 1 cuts the push to 6 and resist 2 to 0.
TEST_F(Combat, GravityShotKnocksBack) {
  struct Case { int L, resist; double vx, push; } cases[] = {
      {1, 0, 3, 8}, {5, 0, -3, -10}, {8, 1, 3, 6}, {8, 2, 3, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    progress.shotLevel[4] = c.L;
    EnemyRecord e = block(300, 380);
    e.knockbackResist = c.resist;
    const int t = place(e);
    shotImpact(shot(kTypeGravity, 300, 380, c.vx, 0));
    EXPECT_EQ(pools.enemies[t].knockback, c.push) << c.L << " " << c.resist;
  }
}

// Only an invincibility timer of 0 lets the bullet hit. A 10-damage bullet costs 8 LP at level 1
// with defence 2, and ailment 5 doubles that to 16. hitEffect 0, 1 and 2 push 2.5, 8 (as -8 with
// vx -3) and 12. A hit starts 40 frames of invincibility.
TEST_F(Combat, BulletHitsThePlayer) {
  struct Case {
    const char* name;
    int invincible, ailment, hitEffect;
    double vx;
    int lifeLost;
    double push;
    bool removed;
  } cases[] = {
      {"invincibility 1 lets it pass", 1, 0, 0, 3, 0, 0, false},
      {"at 0 it hits", 0, 0, 0, 3, 8, 2.5, true},
      {"push 1 to the left", 0, 0, 1, -3, 8, -8, true},
      {"push 2", 0, 0, 2, 3, 8, 12, true},
      {"ailment 5 doubles", 0, 5, 0, 3, 16, 2.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    progress.level = 1;
    progress.defenseLevel = 2;
    player.invincibleTimer = c.invincible;
    player.ailment = c.ailment;
    // Placed on the player.
    const int b = bullet(400 + 20, 384 + 20, c.vx, 0);
    pools.bullets[b].hitEffect = c.hitEffect;
    const int life = progress.life;
    EXPECT_EQ(enemyBulletImpact(b), c.removed ? 1 : 0);
    EXPECT_EQ(life - progress.life, c.lifeLost);
    EXPECT_EQ(player.velX, c.push);
    EXPECT_EQ(player.invincibleTimer, c.removed ? 40 : c.invincible);
  }
}

TEST_F(Combat, BulletAilmentRollWithAndWithoutTheGuard) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    for (int guarded = 0; guarded < 2; ++guarded) {
      SetUp();
      // Seeding twice makes the roll read here the same roll the impact draws.
      plat::seedRandom(seed);
      const int roll = plat::random(100);
      plat::seedRandom(seed);
      progress.itemFlags[kItemStateGuardAlpha] = guarded;
      const int b = bullet(420, 404);
      pools.bullets[b].hitEffect = 3;
      const int life = progress.life;
      enemyBulletImpact(b);
      EXPECT_LT(progress.life, life);  // the LP go either way
      // hitEffect 3 gives ailment 1 on any roll below 100 without the guard, and only on rolls
      // below 70 with it.
      EXPECT_EQ(player.ailment, roll < (guarded ? 70 : 100) ? 1 : 0) << seed << " " << guarded;
    }
  }
}

// Column 6 row 5 is the block maker. At lifetime 239 it fills the empty cell (19,5) behind the
// wall it hits, counted as one timed tile; at 240 it builds nothing.
TEST_F(Combat, BlockMakerBuildsBehindItselfOnlyLateInItsLife) {
  fill(20, 5, 20, 5, kSolid);
  struct Case { int lifetime; bool builds; } cases[] = {{239, true}, {240, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifetime);
    clearAllPools();
    cell(19, 5) = 0;
    // Hit point at (644, 172) in the solid cell, moving right 8 px a frame.
    const int b = bullet(632, 160, 8, 0);
    pools.bullets[b].cellColumn = 6, pools.bullets[b].cellRow = 5, pools.bullets[b].lifetime = c.lifetime;
    EXPECT_EQ(enemyBulletImpact(b), 1);  // it still ends on the wall
    EXPECT_EQ(cell(19, 5) != 0, c.builds);
    EXPECT_EQ(pools.timedTileCount, c.builds ? 1 : 0);
  }
}

// Column 3 row 4 splits only below lifetime 120. It returns 1 and adds five pieces.
TEST_F(Combat, SplitterSplitsBelow120IntoAimedPiecesThatIgnoreWalls) {
  for (int lifetime : {120, 119}) {
    SCOPED_TRACE(lifetime);
    clearAllPools();
    const int b = bullet(100, 100, 1, 0);
    pools.bullets[b].cellColumn = 3, pools.bullets[b].cellRow = 4, pools.bullets[b].lifetime = lifetime;
    const int removed = enemyBulletImpact(b);
    EXPECT_EQ(removed, lifetime < 120 ? 1 : 0);
    EXPECT_EQ(pools.enemyBulletCount, lifetime < 120 ? 6 : 1);  // the caller frees the splitter
  }
  // The pieces fan from the aim toward the player minus pi/4 in pi/8 steps, at speed 7 with
  // lifetime 255. They come from the lifetime-119 run, the last one in the loop.
  const double first = std::atan2(384 - 100 + 32, 400 - 100 + 32) - kPi / 4;
  int i = 0;
  for (const EnemyBullet& p : pools.bullets) {
    if (p.active != 1 || p.cellColumn != 9) continue;
    EXPECT_NEAR(p.angle, first + i * kPi / 8, 1e-12);
    EXPECT_NEAR(std::hypot(p.velX, p.velY), 7, 1e-12);
    EXPECT_EQ(p.lifetime, 255);
    ++i;
  }
  EXPECT_EQ(i, 5);
  // A piece inside a wall flies on.
  fill(0, 0, 10, 10, kSolid);
  clearAllPools();
  const int piece = bullet(100, 100, 7, 0);
  pools.bullets[piece].cellColumn = 9, pools.bullets[piece].cellRow = 4;
  EXPECT_EQ(enemyBulletImpact(piece), 0);
}

// Mode 1 reaches 70 px but not 71, mode 3 reaches 120 but not 121, and mode 2 reaches 95. A
// 20-damage burst costs 19 LP, gives velX -2.5 with facing 1 and never an ailment.
TEST_F(Combat, BurstingBulletExplodesOnWallsAndReachesThePlayer) {
  struct Case { int mode, distance; bool hurts; } cases[] = {
      {1, 70, true}, {1, 71, false}, {2, 95, true}, {3, 120, true}, {3, 121, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    SetUp();
    player.facing = 1;
    const int life = progress.life;
    // The player's explosion box starts at x 420.
    bulletExplosion(420 - c.distance, 430, 20, c.mode);
    EXPECT_EQ(life - progress.life, c.hurts ? 19 : 0);
    EXPECT_EQ(player.velX, c.hurts ? -2.5 : 0.0);
    EXPECT_EQ(player.ailment, 0);
  }
}

TEST_F(Combat, SwordBoxesPerPhaseAndFacing) {
  // Offsets from X, Y. Facing left mirrors each box about offset 32, so 18..106 becomes -42..46.
  struct Case { int phase, facing, x1, y1, x2, y2; } cases[] = {
      {1, 1, 18, 0, 106, 56}, {1, -1, -42, 0, 46, 56}, {2, 1, 18, 0, 76, 64},
      {2, -1, -12, 0, 46, 64}, {3, 1, 18, 6, 96, 64}, {3, -1, -32, 6, 46, 64},
  };
  const int X = 400, Y = 384;
  for (const Case& c : cases) {
    // Each corner is tried once inside and once a pixel outside, from a fresh fixture; corners
    // count as inside.
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.facing);
    // Dots on each corner (edges included) and one pixel beyond each.
    const int in[4][2] = {{c.x1, c.y1}, {c.x2, c.y1}, {c.x1, c.y2}, {c.x2, c.y2}};
    const int out[4][2] = {{c.x1 - 1, c.y1}, {c.x2 + 1, c.y1}, {c.x1, c.y1 - 1}, {c.x2, c.y2 + 1}};
    for (int k = 0; k < 4; ++k) {
      for (int inside = 0; inside < 2; ++inside) {
        SetUp();
        progress.itemFlags[kItemSword] = 1;
        player.facing = c.facing;
        player.swordPhase = c.phase;
        // Step 2 is an active frame of the swing, and a cut takes 20 at the fixture's level.
        player.animStep = 2;
        const int* p = inside ? in[k] : out[k];
        const int t = place(dot(X + p[0], Y + p[1]));
        swordHits();
        EXPECT_EQ(pools.enemies[t].life, inside ? 1000 - 20 : 1000) << k;
      }
    }
  }
}

TEST_F(Combat, SwordCutsInEachOfItsThreeActiveFrames) {
  progress.level = 8;  // 8 / 4 + 20 = 22
  const int t = place(block(440, 400));
  player.swordPhase = 1;
  for (int step = 0; step < 8; ++step) {
    player.animStep = step;
    swordHits();
  }
  // Of steps 0 to 7 exactly three cut, so 3 * 22.
  EXPECT_EQ(pools.enemies[t].life, 1000 - 3 * 22);
}

// The five bullets inside the blade are cut and the one at hit point x 532 survives. The drain
// blade returns 3 MP per cut bullet, 50 to 65, and nothing without it.
TEST_F(Combat, DrainBladeReturnsMpForEachCutBullet) {
  for (int blade = 0; blade < 2; ++blade) {
    SetUp();
    progress.itemFlags[kItemDrainBlade] = blade;
    progress.magic = 50.0;
    player.swordPhase = 1;
    player.animStep = 1;
    for (int k = 0; k < 5; ++k) bullet(420 + 10 * k, 390);  // hit points inside the blade
    bullet(520, 390);                                       // hit point x 532: beyond it
    swordHits();
    EXPECT_EQ(pools.enemyBulletCount, 1);
    EXPECT_EQ(progress.magic, blade ? 65.0 : 50.0);
  }
  // The refill stops at maxMagic instead of going past it.
  progress.magic = progress.maxMagic - 1;
  for (int k = 0; k < 5; ++k) bullet(420, 390);
  swordHits();
  EXPECT_EQ(progress.magic, progress.maxMagic);
}

TEST_F(Combat, EffectShowsEachCellOnceThenEnds) {
  // An effect of kind 7 with 8 cells.
  spawnEffect(7, 10, 10, 8);
  int drawn = 0;
  // The bound of 20 stops the loop if the effect never ended. Frame must count up from 0, one cell
  // per draw and advance, and the effect ends after its eighth cell.
  while (pools.effectCount > 0 && drawn < 20) {
    EXPECT_EQ(pools.effects[0].frame, drawn);
    drawEffects();
    advanceEffects();
    ++drawn;
  }
  EXPECT_EQ(drawn, 8);
  EXPECT_EQ(pools.effects[0].active, 0);
}

}  // namespace
