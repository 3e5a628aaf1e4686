// Enemy steps against a hand-built room: walls, ledges, ceilings and one-way floors, chasing and
// jumping, the boss routines' turning points, and the volleys of enemyAttack.
#include <cmath>
#include <set>

#include "enemies/attacks.h"
#include "enemies/behaviour_steps.h"
#include "enemies/behaviours.h"
#include "enemies/enemy_types.h"
#include "test_player_fixture.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// A 64 x 64 walker with the slime's body box, never shooting. Standing on a floor at y 320 it
// rests at y 255: each step it drops a pixel onto the floor and is set back above it.
EnemyRecord walker(double x, double y) {
  EnemyRecord e;
  e.width = e.height = 64;
  e.bodyLeft = 12, e.bodyTop = 28, e.bodyRight = 52, e.bodyBottom = 64;
  e.posX = x, e.posY = y;
  e.x = static_cast<int32_t>(x), e.y = static_cast<int32_t>(y);
  e.life = e.maxLife = 10;
  e.behaviour = kBehaveWalk;
  e.speedX = 1.0;
  return e;
}

// A 32 x 32 needle block, as the trap templates are.
EnemyRecord needle(double x, double y, double speedY) {
  EnemyRecord e = walker(x, y);
  e.width = e.height = 32;
  e.bodyLeft = e.bodyTop = 1, e.bodyRight = e.bodyBottom = 31;
  e.flying = 1;
  e.airborne = 1;
  e.behaviour = kBehaveFacePlayer;
  e.speedY = speedY;
  return e;
}

class EnemySteps : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    stand(1200, 10);  // far to the right, on the same floor
    clearAllPools();
    fill(0, 10, 40, 10, 1);  // floor: row 10 (y 320)
  }
  EnemyRecord& place(const EnemyRecord& r, int slot = 0) {
    pools.enemies[slot] = r;
    pools.enemyCount += 1;
    return pools.enemies[slot];
  }
};

TEST_F(EnemySteps, OneStepOfRepresentativeKinds) {
  struct Case {
    const char* name;
    EnemyRecord start;
    int wallColumn;  // a wall on rows 0..9 of this column, or -1
    double posX, posY;
    int facing, airborne;
  } cases[] = {
      // Right edge reaches the wall at x 320: back to the old position, turned round.
      {"walker at a wall turns", walker(267, 255), 10, 267, 255, -1, 0},
      {"walker on open floor walks on", walker(100, 255), -1, 101, 255, 1, 0},
      // Body 193..233 over no floor (floor ends at column 5): it starts to fall.
      {"walker off a ledge falls", walker(180, 255), -2, 181, 256, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.wallColumn >= 0) fill(c.wallColumn, 0, c.wallColumn, 9, 1);
    if (c.wallColumn == -2) fill(6, 10, 40, 10, 0);
    EnemyRecord& e = place(c.start);
    runEnemyBehaviour(0);
    EXPECT_DOUBLE_EQ(e.posX, c.posX);
    EXPECT_DOUBLE_EQ(e.posY, c.posY);
    EXPECT_EQ(e.facing, c.facing);
    EXPECT_EQ(e.airborne, c.airborne);
  }
}

TEST_F(EnemySteps, ChaserAcceleratesTowardThePlayerAndIsHeldAtWallsWithoutTurning) {
  EnemyRecord r = walker(100, 255);
  r.behaviour = kBehaveChase;
  r.facing = -1;
  EnemyRecord& e = place(r);
  runEnemyBehaviour(0);
  EXPECT_DOUBLE_EQ(e.moveX, 0.05);
  EXPECT_EQ(e.facing, 1);
  EXPECT_DOUBLE_EQ(e.posX, 100.05);

  SetUp();
  fill(10, 0, 10, 9, 1);
  r = walker(267, 255);
  r.behaviour = kBehaveChase;
  r.moveX = 1.0;
  EnemyRecord& held = place(r);
  for (int i = 0; i < 5; ++i) runEnemyBehaviour(0);
  EXPECT_DOUBLE_EQ(held.posX, 267);
  EXPECT_EQ(held.facing, 1);  // no turn flag: it keeps pressing on
}

TEST_F(EnemySteps, FlyersBounceBetweenCeilingAndFloor) {
  fill(0, 5, 40, 5, 1);  // ceiling: row 5 (y 160..191); floor row 10 (y 320)
  EnemyRecord& e = place(needle(50, 192, -2.0));
  runEnemyBehaviour(0);
  EXPECT_DOUBLE_EQ(e.posY, 192);  // top at 191 was in the ceiling: put back below it
  EXPECT_DOUBLE_EQ(e.speedY, 2.0);
  for (int i = 0; i < 80; ++i) runEnemyBehaviour(0);  // 128 px of shaft: down, then back up
  EXPECT_GE(e.y, 192);
  EXPECT_LE(e.y + e.bodyBottom, 320);
  EXPECT_DOUBLE_EQ(e.posX, 50);
}

TEST_F(EnemySteps, WalkersLandOnOneWayFloors) {
  fill(0, 10, 40, 10, 0);
  fill(0, 8, 40, 8, 20);  // one-way floor at y 256
  EnemyRecord r = walker(100, 150);
  r.airborne = 1;
  r.fallSpeed = 4.0;
  EnemyRecord& e = place(r);
  for (int i = 0; i < 30 && e.airborne; ++i) runEnemyBehaviour(0);
  EXPECT_EQ(e.airborne, 0);
  EXPECT_EQ(e.y + e.bodyBottom, 255);  // standing just above the platform's top row
}

TEST_F(EnemySteps, RandomJumpWaitsAtLeastElevenStepsAndAtMostNinetyOne) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    SetUp();
    plat::seedRandom(seed);
    EnemyRecord r = walker(100, 255);
    r.behaviour = kBehaveRandomJumpWalk;
    r.speedY = 0.5;
    EnemyRecord& e = place(r);
    int steps = 0;
    while (e.airborne == 0 && steps < 200) {
      runEnemyBehaviour(0);
      ++steps;
    }
    EXPECT_GE(steps, 11);
    EXPECT_LE(steps, 91);
    EXPECT_DOUBLE_EQ(e.fallSpeed, -5.5 + 0.25);  // jumped with -5 - speedY, one step of gravity
    EXPECT_EQ(e.stateTimer, 0);
  }
}

TEST_F(EnemySteps, KnockbackDecaysToZeroAndStopsAtWalls) {
  EnemyRecord r = walker(100, 255);
  r.speedX = 0;
  r.knockback = 2.0;
  EnemyRecord& e = place(r);
  for (int i = 0; i < 4; ++i) runEnemyBehaviour(0);
  EXPECT_DOUBLE_EQ(e.knockback, 0.0);
  EXPECT_DOUBLE_EQ(e.posX, 105.0);  // 2 + 1.5 + 1 + 0.5
}

// A large body's edge lies cells inside its record, where the short push out of a wall would
// move it further in on every step, through the wall and out of the room.
TEST_F(EnemySteps, LargeBodiesArePushedOutOfCeilingsAndWallsNotThrough) {
  const int scale = 4;
  EnemyRecord big = walker(0, 0);
  big.width = big.height = 64 * scale;
  big.bodyLeft = 12 * scale, big.bodyTop = 28 * scale, big.bodyRight = 52 * scale, big.bodyBottom = 64 * scale;
  big.speedX = 0;
  {  // a jump under a ceiling at row 3 (its underside at y 128)
    fill(0, 0, 40, 3, 1);
    EnemyRecord r = big;
    r.posX = 400, r.posY = 320 - 256 - 1;
    r.x = 400, r.y = static_cast<int32_t>(r.posY);
    r.airborne = 1;
    r.fallSpeed = -12.0;
    EnemyRecord& e = place(r);
    for (int i = 0; i < 120; ++i) {
      runEnemyBehaviour(0);
      ASSERT_GE(e.y + e.bodyTop, 128) << "step " << i;
    }
    EXPECT_GT(e.life, 0);
  }
  clearAllPools();
  {  // knocked left into a wall of columns 0..3 (its face at x 128)
    fill(0, 0, 3, 10, 1);
    EnemyRecord r = big;
    r.posX = 128 - 48 + 4, r.posY = 320 - 256 - 1;
    r.x = static_cast<int32_t>(r.posX), r.y = static_cast<int32_t>(r.posY);
    r.knockback = -6.0;
    r.facing = 1;
    EnemyRecord& e = place(r);
    for (int i = 0; i < 40; ++i) {
      runEnemyBehaviour(0);
      ASSERT_GE(e.x + e.bodyLeft, 128) << "step " << i;
    }
    EXPECT_GT(e.life, 0);
  }
}

TEST_F(EnemySteps, LeavingTheMapFreesTheSlotAndItsCounts) {
  EnemyRecord r = walker(2460, 255);
  r.speedX = 6;
  r.spawned = 1;
  pools.spawnedCount = 1;
  EnemyRecord& e = place(r);
  fill(0, 10, 77, 10, 1);
  runEnemyBehaviour(0);
  EXPECT_EQ(e.life, 0);
  EXPECT_EQ(pools.enemyCount, 0);
  EXPECT_EQ(pools.spawnedCount, 0);
}

// A boss that falls out of the map (here through a floor with a hole) is not lost: it comes back
// standing where it was placed, its life and slot kept; a summoned one leaves like any other.
TEST_F(EnemySteps, ABossLeavingTheMapComesBackToItsPlacement) {
  for (int summoned = 0; summoned <= 1; ++summoned) {
    SCOPED_TRACE(summoned ? "summoned" : "placed");
    clearAllPools();
    EnemyRecord r = walker(600, 1400);
    r.bossIndex = 3;
    r.spawned = summoned;
    r.life = 777;
    r.homeX = 632, r.homeY = 320;  // placed standing on the floor at x 600
    pools.spawnedCount = summoned;
    EnemyRecord& e = place(r);
    for (int step = 0; step < 200 && e.life > 0 && e.y > 300; ++step) runEnemyBehaviour(0);
    if (summoned) {
      EXPECT_EQ(e.life, 0);
      EXPECT_EQ(pools.enemyCount, 0);
      continue;
    }
    EXPECT_EQ(e.life, 777);
    EXPECT_EQ(pools.enemyCount, 1);
    EXPECT_EQ(e.x, 600);
    EXPECT_EQ(e.y, 256);
    for (int step = 0; step < 10; ++step) runEnemyBehaviour(0);
    EXPECT_EQ(e.airborne, 0) << "it lands on the floor it was placed on";
    EXPECT_EQ(e.y, 255);
  }
}

// ---- The tile test ----

TEST_F(EnemySteps, TouchesTileByEdgesCornersAndOneWayFloors) {
  struct Case {
    const char* name;
    double px;
    int column, row, tile;
    bool ghost;
    int left, right, top, bottom;
  } cases[] = {
      {"block at the top-left", 100, 3, 4, 1, false, 1, 0, 1, 0},
      {"block at the bottom-right", 100, 4, 5, 1, false, 0, 1, 0, 1},
      {"one-way floor carries but does not wall", 100, 3, 5, 20, false, 0, 0, 0, 1},
      {"only the right corner reaches the next column", 108, 5, 4, 1, false, 0, 1, 1, 0},
      {"ghosts touch nothing", 100, 3, 4, 1, true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill(0, 10, 40, 10, 0);
    fill(c.column, c.row, c.column, c.row, c.tile);
    EnemyRecord r = walker(c.px, 100);  // body: x px+12..px+52, y 128..164
    r.ghost = c.ghost;
    place(r);
    EXPECT_EQ(enemyTouchesTile(kSideLeft, 0), c.left);
    EXPECT_EQ(enemyTouchesTile(kSideRight, 0), c.right);
    EXPECT_EQ(enemyTouchesTile(kSideTop, 0), c.top);
    EXPECT_EQ(enemyTouchesTile(kSideBottom, 0), c.bottom);
  }
}

// ---- Boss routines ----

TEST_F(EnemySteps, FinalBossEntersOnePhasePerStepAndEndsOpenOnlyToTheChargedShot) {
  EnemyRecord r = walker(100, 255);
  r.behaviour = kBehaveFinalBoss;
  r.speedX = 0;
  r.life = 400;
  EnemyRecord& e = place(r);
  runEnemyBehaviour(0);
  EXPECT_EQ(e.stateTimer2, 1);  // a large hit skips nothing: one phase per step
  EXPECT_EQ(e.attackRest, 46);
  for (int i = 0; i < 10; ++i) runEnemyBehaviour(0);
  EXPECT_EQ(e.stateTimer2, 8);
  EXPECT_EQ(e.defence, 200);
  EXPECT_EQ(e.attackRest, 14);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(e.damageScale[i], (i == 5 || i == 6) ? 1.0 : 0.0) << i;
}

TEST_F(EnemySteps, GrowingBossExplodesThenGrows) {
  EnemyRecord r = walker(500, 0);
  r.width = r.height = 96;
  r.bodyLeft = 23, r.bodyTop = 18, r.bodyRight = 72, r.bodyBottom = 96;
  r.behaviour = kBehaveGrowing;
  r.life = 2599;
  r.speedX = 2.4, r.speedY = 1.5;
  EnemyRecord& e = place(r);
  runEnemyBehaviour(0);
  EXPECT_EQ(e.stateTimer2, 1);
  EXPECT_EQ(e.attackRest, 130);
  EXPECT_EQ(e.patternChance[0], 90);
  runEnemyBehaviour(0);  // flag 2: the blast
  ASSERT_EQ(pools.effectCount, 1);
  EXPECT_EQ(pools.effects[0].effectKind, kEffectExplosion);
  EXPECT_DOUBLE_EQ(pools.effects[0].scale, 3.0);
  for (int i = 0; i < 8; ++i) runEnemyBehaviour(0);  // flag 10: the growth
  EXPECT_EQ(e.scale, 2);
  EXPECT_EQ(e.width, 192);
  EXPECT_EQ(e.bodyRight, 144);
  EXPECT_EQ(e.weakBottom, 100);
  EXPECT_DOUBLE_EQ(e.speedX, 2.4 - 0.1);
  EXPECT_EQ(e.stateFlag, 0);
}

// Grown beside the left wall, the shift alone would put its body past the room's edge, where it
// could walk off the map and be lost without a defeat.
TEST_F(EnemySteps, GrowingBossStaysInsideTheRoomWhenItGrowsAgainstTheLeftWall) {
  fill(0, 0, 1, 10, 1);
  const int scale = 3;
  EnemyRecord r = walker(64 - 23 * scale, 320 - 96 * scale);
  r.scale = scale;
  r.width = r.height = 96 * scale;
  r.bodyLeft = 23 * scale, r.bodyTop = 18 * scale, r.bodyRight = 72 * scale, r.bodyBottom = 96 * scale;
  r.behaviour = kBehaveGrowing;
  r.stateTimer2 = 2;
  r.life = 1599;
  r.facing = -1;
  r.speedX = 2.4, r.speedY = 1.5;
  EnemyRecord& e = place(r);
  for (int i = 0; i < 10; ++i) runEnemyBehaviour(0);
  ASSERT_EQ(e.scale, scale + 1);
  for (int i = 0; i < 600; ++i) {
    runEnemyBehaviour(0);
    ASSERT_GT(e.life, 0) << "step " << i;
    ASSERT_GE(e.posX + e.bodyLeft, 0) << "step " << i;
  }
}

TEST_F(EnemySteps, DuelCycleShootsAtOnceThenLeapsWithinTheArena) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    SetUp();
    clearAllPools();
    plat::seedRandom(seed);
    EnemyRecord r = walker(1400, 600);
    r.flying = r.ghost = 1;
    r.airborne = 1;
    r.behaviour = kBehaveDuel;
    r.burstShots[0] = 1;
    EnemyRecord& e = place(r);
    runEnemyBehaviour(0);
    const int k = e.bulletShape[0] - 5;
    ASSERT_TRUE(k >= 0 && k <= 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.damageScale[i], i == k ? 1.0 : 0.7);
    EXPECT_GT(pools.enemyBulletCount, 0);  // the first volley leaves in the same step
    for (int i = 1; i < 200; ++i) runEnemyBehaviour(0);
    EXPECT_EQ(e.burstShots[0], 0);
    EXPECT_EQ(e.animStep, 6);
    EXPECT_NEAR(std::abs(e.moveX) + std::abs(e.speedY), 12.0, 1.0);  // 608 px over 50 steps
    const double startX = e.posX - e.moveX;
    for (int i = 200; i < 250; ++i) runEnemyBehaviour(0);
    EXPECT_GE(startX + 50 * e.moveX, 704 - 50);
    EXPECT_LE(startX + 50 * e.moveX, 2272 + 50);
    EXPECT_EQ(e.stateTimer, 0);
  }
}

TEST_F(EnemySteps, ScreenBoundDashIsPulledBackAndRestartsItsWait) {
  world.cameraX = 400, world.cameraY = 0;
  EnemyRecord r = needle(1200, 100, 0);
  r.behaviour = kBehaveScreenDash;
  r.ghost = 1;
  r.stateTimer = 59;
  EnemyRecord& e = place(r);
  runEnemyBehaviour(0);
  EXPECT_DOUBLE_EQ(e.posX, 1040);  // cameraX + 640
  EXPECT_EQ(e.stateTimer, 1);
}

// ---- Volleys ----

class EnemyVolleys : public EnemySteps {
 protected:
  EnemyRecord& shooter(int count, int divisor, int aim = 0) {
    EnemyRecord r = walker(300, 255);
    r.burstShots[0] = 1;
    r.bulletCount[0] = count;
    r.spreadDivisor[0] = divisor;
    r.aimMode[0] = aim;
    r.bulletSpeed[0] = 3.0;
    r.bulletDamage[0] = 9;
    r.attackRest = 40;
    return place(r);
  }
  std::vector<EnemyBullet*> live() {
    std::vector<EnemyBullet*> out;
    for (EnemyBullet& b : pools.bullets)
      if (b.active) out.push_back(&b);
    return out;
  }
};

TEST_F(EnemyVolleys, FanOf48AtDivisor24SpreadsByStepsOf7AndAHalfDegrees) {
  shooter(48, 24);
  enemyAttack(0);
  const auto b = live();
  ASSERT_EQ(b.size(), 48u);
  EXPECT_EQ(pools.enemyBulletCount, 48);
  for (int i = 0; i < 48; ++i) {
    EXPECT_NEAR(b[i]->angle, (i - 23) * 7.5 * kDegree, 1e-6) << i;
    EXPECT_DOUBLE_EQ(b[i]->velX, std::cos(b[i]->angle) * 3.0);
  }
}

TEST_F(EnemyVolleys, CountsBelowTwoFireOneBullet) {
  for (int count : {0, 1}) {
    SetUp();
    clearAllPools();
    shooter(count, 10);
    enemyAttack(0);
    EXPECT_EQ(live().size(), 1u) << count;
  }
}

TEST_F(EnemyVolleys, MuzzleFollowsFacingAndScale) {
  struct Case {
    const char* name;
    int facing, muzzleX, muzzleY, scale;
    double x, y;
  } cases[] = {
      {"default point facing right", 1, 0, 0, 1, 300 + 52 - 2, 255 + 28 + 18 - 12},
      {"default point facing left", -1, 0, 0, 1, 300 + 12 + 2 - 24, 255 + 28 + 18 - 12},
      {"own point facing right, scale 2", 1, 10, 20, 2, 300 + 32 + 20, 255 + 40 - 12},
      {"own point facing left, scale 2", -1, 10, 20, 2, 300 + 32 - 20 - 24, 255 + 40 - 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    clearAllPools();
    EnemyRecord& e = shooter(1, 10);
    e.facing = c.facing, e.muzzleX = c.muzzleX, e.muzzleY = c.muzzleY, e.scale = c.scale;
    enemyAttack(0);
    const auto b = live();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0]->posX, c.x);
    EXPECT_DOUBLE_EQ(b[0]->posY, c.y);
    EXPECT_DOUBLE_EQ(b[0]->angle, c.facing == 1 ? 0.0 : 3.14159265358979323846);
  }
}

TEST_F(EnemyVolleys, BurstsWaitTheGapBetweenVolleysAndTheRestAfter) {
  EnemyRecord& e = shooter(1, 10);
  e.burstShots[0] = 3;
  e.burstGap[0] = 5;
  struct After {
    int wait, pattern, done;
  } expected[] = {{5, 0, 1}, {5, 0, 2}, {40, -1, 0}};
  int steps = 0;
  for (const After& a : expected) {
    const size_t before = live().size();
    while (live().size() == before && steps < 500) {
      enemyAttack(0);
      ++steps;
    }
    EXPECT_EQ(e.attackWait, a.wait);
    EXPECT_EQ(e.attackPattern, a.pattern);
    EXPECT_EQ(e.burstDone, a.done);
    EXPECT_EQ(e.attackTimer, 0);
  }
  EXPECT_EQ(steps, 1 + 5 + 5);
}

TEST_F(EnemyVolleys, PatternChance100AlwaysPicksPatternZero) {
  EnemyRecord& e = shooter(1, 10);
  for (int p = 1; p < 3; ++p) {
    e.burstShots[p] = 1;
    e.bulletShape[p] = 10 + p;
  }
  for (int i = 0; i < 200; ++i) {
    enemyAttack(0);
    e.attackTimer = e.attackWait;
  }
  for (EnemyBullet* b : live()) EXPECT_EQ(b->cellRow, 0);  // shape 0 in colour row 0, never shape 11 or 12
  EXPECT_EQ(live().size(), 200u);
}

TEST_F(EnemyVolleys, Colour4DrawsOneRowPerVolley) {
  EnemyRecord& e = shooter(5, 10);
  e.bulletColour[0] = 4;
  std::set<int> rows;
  for (int v = 0; v < 40; ++v) {
    clearPool(kPoolBullets);
    enemyAttack(0);
    e.attackTimer = e.attackWait;
    const auto b = live();
    ASSERT_EQ(b.size(), 5u);
    for (EnemyBullet* x : b) EXPECT_EQ(x->cellRow, b[0]->cellRow);
    rows.insert(b[0]->cellRow);
  }
  EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(EnemyVolleys, ShapesChooseCellAndMotion) {
  struct Case {
    int shape, colour;
    BulletShape look;
  } cases[] = {
      {0, 2, {0, 2, 0.0, 0}},   {2, 1, {6, 1, 0.0, 0}},   {3, 3, {9, 3, 0.0, 0}},   {4, 1, {3, 4, 0.0, 0}},
      {8, 0, {0, 5, 0.08, 3}},  {13, 0, {9, 6, 0.0, 0}},  {14, 0, {0, 7, 0.08, 1}}, {15, 0, {0, 7, 0.08, 2}},
      {16, 0, {0, 7, 0.08, 3}}, {17, 2, {6, 7, 0.08, 0}}, {18, 1, {54, 1, 0.0, 0}},
  };
  for (const Case& c : cases) {
    const BulletShape s = bulletShapeOf(c.shape, c.colour);
    EXPECT_EQ(s.cellColumn, c.look.cellColumn) << c.shape;
    EXPECT_EQ(s.cellRow, c.look.cellRow) << c.shape;
    EXPECT_DOUBLE_EQ(s.accelY, c.look.accelY) << c.shape;
    EXPECT_EQ(s.burstMode, c.look.burstMode) << c.shape;
  }
}

TEST_F(EnemyVolleys, AFullBulletPoolCutsTheVolleyAndKeepsTheAttackState) {
  for (int i = 2; i < kMaxBullets; ++i) pools.bullets[i].active = 1;
  pools.enemyBulletCount = kMaxBullets - 2;
  EnemyRecord& e = shooter(5, 10);
  e.burstShots[0] = 3;
  enemyAttack(0);
  EXPECT_EQ(pools.enemyBulletCount, kMaxBullets);
  EXPECT_EQ(e.attackTimer, 1);  // not reset: the whole volley is tried again next step
  EXPECT_EQ(e.burstDone, 0);
  EXPECT_EQ(e.attackPattern, -1);
}

TEST_F(EnemyVolleys, NeverShootsWithoutShotsInPatternZero) {
  EnemyRecord& e = shooter(3, 10);
  e.burstShots[0] = 0;
  e.burstShots[1] = 5;
  for (int i = 0; i < 300; ++i) enemyAttack(0);
  EXPECT_EQ(live().size(), 0u);
  EXPECT_EQ(e.attackTimer, 0);
}

}  // namespace
