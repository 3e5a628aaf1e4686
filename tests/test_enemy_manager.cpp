// The enemy manager (activity window, freezing, animation, body contact) and random spawning.
#include "app/core.h"
#include "enemies/enemy_types.h"
#include "enemies/manager.h"
#include "enemies/spawning.h"
#include "enemies/templates.h"
#include "player/progression.h"
#include "test_player_fixture.h"

namespace {

// A 64 x 64 walker resting on a floor at y 320.
EnemyRecord walker(int x) {
  // A 64 x 64 record whose body box spans x+12 to x+52 and y+28 to y+64; y 255 plus height 64 puts
  // its bottom at 319, just above the floor tiles of row 10, which start at 10 x 32 = 320.
  EnemyRecord e;
  e.width = e.height = 64;
  e.bodyLeft = 12, e.bodyTop = 28, e.bodyRight = 52, e.bodyBottom = 64;
  e.posX = e.x = x;
  e.posY = e.y = 255;
  e.life = e.maxLife = 10;
  e.behaviour = kBehaveWalk;
  e.speedX = 1.0;
  e.contactDamage = 12;
  // Both of the first two animation steps last 5 frames, so a single update never finishes a step
  // unless a test sets otherwise.
  e.animTime[0] = e.animTime[1] = 5;
  return e;
}

// Every test starts from empty pools, a solid floor on row 10 and the camera at the origin, with
// the player parked at x 2000, far from the enemies placed near x 300 to 1000.
class EnemyManager : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Pools are cleared before the floor is filled so no record left by an earlier case or test
    // survives into this one.
    clearAllPools();
    fill(0, 10, 77, 10, 1);
    stand(2000, 10);
    world.cameraX = world.cameraY = 0;
    // A pending transition blocks body contact, so it is cleared here for the contact tests.
    core.transitionRequest = 0;
  }
  // Writes the record straight into a pool slot and raises the counts by hand, the way a room load
  // or a spawn would, and returns a reference into the pool so the test can read the record after
  // updateEnemies.
  EnemyRecord& place(const EnemyRecord& r, int slot = 0) {
    pools.enemies[slot] = r;
    pools.enemyCount += 1;
    if (r.spawned) pools.spawnedCount += 1;
    return pools.enemies[slot];
  }
};

// With a 640 px view widened by 320 px on each side, camera 0 keeps x 900 (before 960) and loses x
// 1000. Camera 1000 puts the left limit at 680: x 617 has its right edge at 681 and stays active,
// while x 616 ends exactly on 680 and is out.
TEST_F(EnemyManager, ActivityWindowIsTheViewWidenedByHalfAScreen) {
  struct Case {
    int cameraX;
    const char* name;
    int x, spawned, bossIndex;
    bool moves, stays;
  } cases[] = {
      {0, "inside the widened view", 900, 0, -1, true, true},
      {0, "far right, placed by the room: frozen", 1000, 0, -1, false, true},
      {0, "far right, spawned: removed", 1000, 1, -1, false, false},
      {0, "far right, a boss: keeps acting", 1000, 0, 3, true, true},
      {1000, "right edge just inside on the left", 1000 - 383, 0, -1, true, true},
      {1000, "right edge on the left limit: spawned, removed", 1000 - 384, 1, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is run again for each case so pools, counts and the camera start fresh.
    SetUp();
    world.cameraX = c.cameraX;
    EnemyRecord r = walker(c.x);
    r.spawned = c.spawned;
    r.bossIndex = c.bossIndex;
    EnemyRecord& e = place(r);
    updateEnemies();
    // With speedX 1 an active walker always leaves its starting posX, so an unchanged posX means
    // the record was frozen or removed.
    EXPECT_EQ(e.posX != c.x, c.moves);
    EXPECT_EQ(e.life > 0, c.stays);
    // A removed spawned record lowers both enemyCount and spawnedCount; a frozen or active one
    // leaves them as place set them.
    EXPECT_EQ(pools.enemyCount, c.stays ? 1 : 0);
    EXPECT_EQ(pools.spawnedCount, c.stays ? c.spawned : 0);
  }
}

// The slot still holds a live walker, but with the count forced to 0 the update touches no record
// at all.
TEST_F(EnemyManager, NothingRunsWhileTheCountIsZero) {
  EnemyRecord& e = place(walker(300));
  pools.enemyCount = 0;
  updateEnemies();
  EXPECT_DOUBLE_EQ(e.posX, 300);
}

// One update counts hitStun down from 3 to 2 in both cases. Without armour the record neither
// moves nor advances its animation timer (it stays 0); with armour it moves and the timer reaches
// 1.
TEST_F(EnemyManager, HitStunFreezesUnlessArmoured) {
  for (int armoured : {0, 1}) {
    SCOPED_TRACE(armoured);
    SetUp();
    EnemyRecord r = walker(300);
    r.hitStun = 3;
    r.armoured = armoured;
    EnemyRecord& e = place(r);
    updateEnemies();
    EXPECT_EQ(e.hitStun, 2);
    EXPECT_EQ(e.posX != 300, armoured == 1);
    EXPECT_EQ(e.animTimer, armoured);
  }
}

// Each case starts the record on the last frame of a step, so one update ends that step. The test
// expects a duel record leaving step 4 to go to 1 and leaving step 10 to go to 7, while a walker
// leaving step 4 wraps to 0.
TEST_F(EnemyManager, DuelAnimationLoopsWithoutReturningToItsFirstStep) {
  const EnemyKind& shadow = kEnemyKinds[enemyKindIndex("シャドウ")];
  struct Case {
    int behaviour, from, to;
  } cases[] = {{kBehaveDuel, 4, 1}, {kBehaveDuel, 10, 7}, {kBehaveWalk, 4, 0}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord r = walker(300);
    for (int i = 0; i < kEnemyAnimSteps; ++i) {
      r.animCell[i] = shadow.anim[i].cell;
      r.animTime[i] = shadow.anim[i].frames;
    }
    r.behaviour = c.behaviour;
    // Flying and ghost keep the record out of any floor or wall handling, so only the animation is
    // under test.
    r.flying = r.ghost = 1;
    r.stateTimer = 5;  // away from the cycle's own animation changes
    r.animStep = c.from;
    // Setting the timer to the step's own length means the step is due to end on this update.
    r.animTimer = r.animTime[c.from];
    EnemyRecord& e = place(r);
    updateEnemies();
    EXPECT_EQ(e.animStep, c.to) << c.behaviour << " from " << c.from;
    EXPECT_EQ(e.animTimer, 0);
  }
}

// The player stands on the enemy with 100 life. The first case raises 12 - 2 - 10 = 0 to the
// minimum of 1, and doubling under ailment 5 still gives 1. A plain 30 damage at level 1 and
// defence 1 takes 29; ailment 5 doubles it to 58. Every hit sets 64 invincible frames and a 40
// frame life-trail delay and pushes the player against their facing.
TEST_F(EnemyManager, BodyContactHurtsByLevelAndDefence) {
  struct Case {
    const char* name;
    int damage, level, defence, ailment, effect, facing;
    int lost;
    double push;
  } cases[] = {
      {"12 - 2 - 10 is raised to 1", 12, 35, 10, 0, 0, 1, 1, -2.5},
      {"doubled 0 under ailment 5 is still 1", 12, 35, 10, 5, 0, 1, 1, -2.5},
      {"plain hit", 30, 1, 1, 0, 1, 1, 29, -8.0},
      {"doubled under ailment 5", 30, 1, 1, 5, 2, -1, 58, 12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stand(300, 10);
    progress.level = c.level;
    progress.defenseLevel = c.defence;
    progress.life = 100;
    player.ailment = c.ailment;
    player.facing = c.facing;
    EnemyRecord r = walker(300);
    // Speed 0 keeps the walker over the player for the whole update.
    r.speedX = 0;
    r.contactDamage = c.damage;
    r.contactEffect = c.effect;
    place(r);
    updateEnemies();
    EXPECT_EQ(progress.life, 100 - c.lost);
    EXPECT_EQ(player.invincibleTimer, 64);
    EXPECT_EQ(player.lifeTrailDelay, 40);
    EXPECT_DOUBLE_EQ(player.velX, c.push);
  }
}

// Either one invincible frame left or a pending transition (request 2) blocks the hit, and life
// stays 100.
TEST_F(EnemyManager, NoBodyContactWhileInvincibleOrDuringATransition) {
  for (int which : {0, 1}) {
    SetUp();
    stand(300, 10);
    progress.life = 100;
    if (which == 0) player.invincibleTimer = 1;
    else core.transitionRequest = 2;
    place(walker(300));
    updateEnemies();
    EXPECT_EQ(progress.life, 100) << which;
  }
}

// Contact effect 5 gives the player ailment 3 for 260 frames.
TEST_F(EnemyManager, AilmentContactInflictsItsAilment) {
  stand(300, 10);
  EnemyRecord r = walker(300);
  r.contactEffect = 5;
  place(r);
  updateEnemies();
  EXPECT_EQ(player.ailment, 3);
  EXPECT_EQ(player.ailmentTimer, 260);
}

// An enemy at x 300 with width 64 bursts at its centre, 300 + 64 / 2 = 332. Its defeat takes one
// off enemyCount (2 to 1) and, because it was spawned, one off spawnedCount.
TEST_F(EnemyManager, DefeatCountsTheEnemyOutAndBursts) {
  EnemyRecord r = walker(300);
  r.spawned = 1;
  r.life = -5;
  place(r);
  pools.enemyCount = 2;  // another one lives elsewhere
  awardEnemyDefeat(0);
  EXPECT_EQ(pools.enemyCount, 1);
  EXPECT_EQ(pools.spawnedCount, 0);
  ASSERT_EQ(pools.effectCount, 1);
  EXPECT_EQ(pools.effects[0].effectKind, kEffectExplosion);
  EXPECT_DOUBLE_EQ(pools.effects[0].posX, 332);
  EXPECT_EQ(findFreeSlot(kPoolEnemies), 1);  // a slot driven below 0 waits for the next room
}

// ---- Spawning ----

class EnemySpawning : public EnemyManager {
 protected:
  // Clearing every cell to 0 leaves the whole map open, so placement never fails for lack of room
  // unless a test fills it again.
  void SetUp() override {
    EnemyManager::SetUp();
    fill(0, 0, 77, 47, 0);
    world.spawnLimit = 4;
    // An interval of 0 also means the spawn timer never holds an attempt back.
    world.spawnInterval = 0;  // an attempt on every frame
    world.spawnOff = 0;
    world.spawnTimer = 0;
    // Every entry is allowed, so the random draw can pick any template.
    for (int32_t& s : world.spawnable) s = 1;
    player.velX = 0;
    // Spawned records are 32 x 32 with a body box of 1 to 31 on both axes, which the expected x
    // values below rely on.
    EnemyRecord t = walker(0);
    t.width = t.height = 32;
    t.bodyLeft = t.bodyTop = 1, t.bodyRight = t.bodyBottom = 31;
    setTemplates(t);
  }
  // Every spawnable entry holds the same kind, so any draw gives it.
  void setTemplates(const EnemyRecord& t) {
    // All nine entries get the same record; only templateSlot differs, set to the entry's own
    // index.
    for (int i = 0; i < 9; ++i) {
      enemyTables.enemyTemplates[i] = t;
      enemyTables.enemyTemplates[i].templateSlot = i;
    }
  }
  // The spawned record, or nullptr.
  const EnemyRecord* spawned() {
    // Only a living record with spawned exactly 1 counts, so room-placed or defeated records are
    // skipped.
    for (const EnemyRecord& e : pools.enemies)
      if (e.life > 0 && e.spawned == 1) return &e;
    return nullptr;
  }
};

// A thousand attempts with limit 0 leave the pool empty.
TEST_F(EnemySpawning, LimitZeroNeverSpawns) {
  world.spawnLimit = 0;
  for (int i = 0; i < 1000; ++i) spawnEnemies(world.cameraX);
  EXPECT_EQ(pools.enemyCount, 0);
}

// With interval 60 the first spawn comes between frame 60 and 240, one to four intervals, across
// six seeds. The 1000 frame cap ends the loop if nothing spawns, and the checks then fail instead
// of hanging.
TEST_F(EnemySpawning, FirstAttemptComesAfterOneToFourIntervals) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SetUp();
    plat::seedRandom(seed);
    world.spawnInterval = 60;
    int frames = 0;
    while (pools.enemyCount == 0 && frames < 1000) {
      spawnEnemies(world.cameraX);
      ++frames;
    }
    EXPECT_GE(frames, 60) << seed;
    EXPECT_LE(frames, 240) << seed;
    // The spawn timer restarts at 0 once a record is made.
    EXPECT_EQ(world.spawnTimer, 0);
    EXPECT_EQ(pools.spawnedCount, 1);
  }
}

// Moving right from camera 800 puts the enemy at 800 + 639, the view's last column. Moving left
// puts it at 800 - 32 + 1, so one pixel of the 32 px body overlaps the view. Near the left end
// (camera 0 or 64) a left heading still spawns on the right; near the right end (1728, 1800) a
// right heading still spawns on the left.
TEST_F(EnemySpawning, SideFollowsTheHeadingExceptAtTheMapEdges) {
  struct Case {
    int cameraX;
    double velX;
    int x;
  } cases[] = {
      {800, 1.0, 800 + 639}, {800, -1.0, 800 - 32 + 1}, {0, -1.0, 639}, {64, -1.0, 64 + 639},
      {1728, 1.0, 1728 - 32 + 1}, {1800, 2.0, 1800 - 32 + 1},
  };
  for (const Case& c : cases) {
    SetUp();
    world.cameraX = c.cameraX;
    player.velX = c.velX;
    spawnEnemies(world.cameraX);
    // The assert stops the case before the dereference below if no record was made.
    const EnemyRecord* e = spawned();
    ASSERT_NE(e, nullptr) << c.cameraX;
    EXPECT_EQ(e->x, c.x) << c.cameraX << " " << c.velX;
  }
}

// With every cell solid, only a ghost is placed; a flying non-ghost needs open cells and is
// refused, so the count equals the ghost flag.
TEST_F(EnemySpawning, GhostsNeedNoFreeCellsButOthersDo) {
  for (int ghost : {0, 1}) {
    SetUp();
    fill(0, 0, 77, 47, 1);
    EnemyRecord t = enemyTables.enemyTemplates[0];
    t.ghost = ghost;
    t.flying = 1;
    setTemplates(t);
    spawnEnemies(world.cameraX);
    EXPECT_EQ(pools.enemyCount, ghost) << ghost;
  }
}

// A walker is dropped until it lands: with solid rows from 12 down it rests at 11 x 32 = 352, one
// tile above the floor. In an open column it ends at 14 x 32 = 448. Three seeds vary the random
// choices.
TEST_F(EnemySpawning, WalkersAreDroppedToTheGround) {
  struct Case {
    const char* name;
    int floorRow;
    int y;
  } cases[] = {
      {"onto the floor", 12, 11 * 32},
      {"below the view when the column is open", -1, 14 * 32},
  };
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(c.name);
      SetUp();
      plat::seedRandom(seed);
      if (c.floorRow >= 0) fill(0, c.floorRow, 77, 47, 1);
      spawnEnemies(world.cameraX);
      const EnemyRecord* e = spawned();
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->y, c.y);
      EXPECT_EQ(e->airborne, 1);  // placed records fall into place
    }
  }
}

// The arguments are a column, a row, a row count and one less than the column count. The blocked
// cell fails a 1 x 1 check at 5,5 and any area that covers it, while areas beside it pass. A
// columnsMinusOne of -1 checks no column, so 5,5 then passes, and an area at 100,100, outside the
// map, also passes.
TEST_F(EnemySpawning, AreaFreeLooksAtTileIndicesNotKinds) {
  cell(5, 5) = 40;  // a passable prop still blocks
  struct Case {
    int column, row, rows, columnsMinusOne, free;
  } cases[] = {
      {5, 5, 1, 0, 0}, {4, 5, 1, 0, 1}, {4, 5, 1, 1, 0}, {5, 4, 2, 0, 0}, {5, 4, 1, 0, 1},
      {5, 5, 1, -1, 1}, {100, 100, 3, 3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(areaFree(c.column, c.row, c.rows, c.columnsMinusOne), c.free)
        << c.column << "," << c.row << " " << c.rows << "x" << c.columnsMinusOne;
}

}  // namespace
