// Growth, MP, coins, damage, ailments, the HUD timers, poses and the game over.
#include <cmath>

#include "app/core.h"
#include "player/damage.h"
#include "player/player_draw.h"
#include "player/player_update.h"
#include "player/progression.h"
#include "screens/hud.h"
#include "test_player_fixture.h"

namespace {

using PlayerRules = PlayerFixture;

TEST_F(PlayerRules, ExperienceAndLevel) {
  struct Case {
    const char* name;
    int level, experience, enemyLevel, noLevelUp;
    int wantLevel, wantExperience;
  } cases[] = {
      {"same level gives nothing", 10, 5, 10, 0, 10, 5},
      {"lower level gives nothing", 10, 5, 3, 0, 10, 5},
      {"32 levels higher gives 1", 1, 0, 33, 0, 1, 1},
      {"33 levels higher gives 2", 1, 0, 34, 0, 1, 2},
      {"no-level-up mode gives nothing", 1, 0, 50, 1, 1, 0},
      {"100 points raise the level", 5, 99, 6, 0, 6, 0},
      {"level 100 stays at 99 points", 100, 99, 101, 0, 100, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    progress.level = c.level;
    progress.experience = c.experience;
    progress.noLevelUpMode() = c.noLevelUp;
    progress.life = 50;
    progress.magic = 60.0;
    applyDefeatRewards(c.enemyLevel, -1);
    EXPECT_EQ(progress.level, c.wantLevel);
    EXPECT_EQ(progress.experience, c.wantExperience);
    bool up = c.wantLevel > c.level;
    EXPECT_EQ(progress.maxLife, up ? 129 : 128);
    EXPECT_EQ(progress.life, up ? 51 : 50);  // a level up does not refill LP
    EXPECT_EQ(progress.maxMagic, up ? 129 : 128);
    EXPECT_EQ(progress.magic, up ? 61.0 : 60.0);
    EXPECT_EQ(player.levelUpTimer, up ? 180 : 0);
    for (int b : progress.bossFlags) EXPECT_EQ(b, 0);
  }
}

// With item flag 11 set, each defeat adds 4 MP even in no-level-up mode: 100.0 becomes 104.0 with
// no experience gained, and the boss index 3 still sets its flag. From 126.5 the same gain stops
// at the 128 maximum.
TEST_F(PlayerRules, DrainRingAndBossFlagWorkWithoutExperience) {
  progress.noLevelUpMode() = 1;
  progress.itemFlags[11] = 1;
  progress.magic = 100.0;
  applyDefeatRewards(90, 3);
  EXPECT_EQ(progress.experience, 0);
  EXPECT_EQ(progress.magic, 104.0);
  EXPECT_EQ(progress.bossFlags[3], 1);
  progress.magic = 126.5;
  applyDefeatRewards(90, -1);
  EXPECT_EQ(progress.magic, 128.0);
}

// The second of three enemies is defeated. An ordinary one only leaves the count (3 to 2). A boss
// also zeroes every other enemy's life, both counts, the enemy bullets, every spawnable slot and
// the spawn timer, so nothing remains and nothing respawns in that room.
TEST_F(PlayerRules, DefeatingABossEmptiesTheRoomAndStopsSpawning) {
  struct { const char* name; int bossIndex; bool empties; } cases[] = {
      {"ordinary enemy", -1, false},
      {"boss", 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh fixture per case, so the boss flag and the cleared pools of one case cannot leak into
    // the next.
    SetUp();
    for (int i = 0; i < 3; ++i) {
      pools.enemies[i] = EnemyRecord{};
      pools.enemies[i].life = 10;
      pools.enemies[i].level = 5;
    }
    pools.enemies[1].bossIndex = c.bossIndex;
    pools.enemyCount = 3;
    pools.spawnedCount = 2;
    pools.bullets[7].active = 1;
    pools.enemyBulletCount = 1;
    for (int32_t& s : world.spawnable) s = 1;
    world.spawnTimer = 17;
    awardEnemyDefeat(1);
    EXPECT_EQ(progress.bossFlags[4], c.empties ? 1 : 0);
    EXPECT_EQ(pools.enemies[0].life, c.empties ? 0 : 10);
    EXPECT_EQ(pools.enemies[2].life, c.empties ? 0 : 10);
    EXPECT_EQ(pools.enemyCount, c.empties ? 0 : 2);  // the defeated one leaves the count
    EXPECT_EQ(pools.spawnedCount, c.empties ? 0 : 2);
    EXPECT_EQ(pools.bullets[7].active, c.empties ? 0 : 1);
    EXPECT_EQ(pools.enemyBulletCount, c.empties ? 0 : 1);
    for (int32_t s : world.spawnable) EXPECT_EQ(s, c.empties ? 0 : 1);
    EXPECT_EQ(world.spawnTimer, c.empties ? 0 : 17);
  }
}

TEST_F(PlayerRules, RegenerateMagic) {
  struct Case {
    const char* name;
    int ailment, dashState, chargeCounter, moving, airborne, shootPose, weak, L;
    double before, after;
  } cases[] = {
      {"magic loss while dashing", 6, 1, 0, 0, 0, 0, 0, 1, 50, 49.74},
      {"magic loss when active", 6, 0, 0, 0, 1, 0, 0, 1, 50, 49.94},
      {"magic loss when idle", 6, 0, 0, 0, 0, 0, 0, 1, 50, 49.96},
      {"magic loss stops at 0", 6, 0, 0, 0, 0, 0, 0, 1, 0.01, 0.0},
      {"dash drains", 0, 2, 0, 0, 0, 0, 0, 1, 50, 49.86},
      {"dash drain stops at 0", 0, 1, 0, 0, 0, 0, 0, 1, 0.1, 0.0},
      {"long charge stops recovery", 0, 0, 35, 0, 0, 0, 0, 1, 50, 50},
      {"short charge recovers", 0, 0, 34, 0, 0, 0, 0, 1, 50, 50.30},
      {"idle", 0, 0, 0, 0, 0, 0, 0, 3, 50, 50.38},
      {"walking", 0, 0, 0, 1, 0, 0, 0, 3, 50, 50.14},
      {"shooting pose", 0, 0, 0, 0, 0, 2, 0, 3, 50, 50.14},
      {"weak-magic room idle", 0, 0, 0, 0, 0, 0, 1, 3, 50, 50.19},
      {"weak-magic room active", 0, 0, 0, 0, 1, 0, 1, 3, 50, 50.07},
      {"clamped to the maximum", 0, 0, 0, 0, 0, 0, 0, 1, 127.9, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the fixture's defaults, so only the fields set below differ between
    // cases.
    SetUp();
    player.ailment = c.ailment;
    player.dashState = c.dashState;
    player.chargeCounter = c.chargeCounter;
    player.movingByInput = c.moving;
    player.airborne = c.airborne;
    player.shootPose = c.shootPose;
    world.areaFlags[2] = c.weak;
    progress.magicRecoveryLevel = c.L;
    progress.magic = c.before;
    regenerateMagic();
    // A tolerance is used because the expected values are decimal fractions that doubles cannot
    // hold exactly.
    EXPECT_NEAR(progress.magic, c.after, 1e-9);
  }
}

// Each countCoins call moves one pending coin into the total. Once the total reaches 9999 the
// pending coins keep draining to 0 and the excess is lost rather than kept waiting.
TEST_F(PlayerRules, CoinsStopAt9999WhilePendingCoinsDrain) {
  progress.coins = 9997;
  player.pendingCoins = 5;
  const int coins[] = {9998, 9999, 9999, 9999, 9999, 9999};
  const int pending[] = {4, 3, 2, 1, 0, 0};
  for (int f = 0; f < 6; ++f) {
    countCoins();
    EXPECT_EQ(progress.coins, coins[f]) << f;
    EXPECT_EQ(player.pendingCoins, pending[f]) << f;
  }
}

// The cases trace enemyHitDamage: base 10 at level 1 with defense 1 gives 9, and ailment 5 doubles
// that to 18. Strong level and defense against a weak base never go below 1, even when the ailment
// would double it.
TEST_F(PlayerRules, EnemyHitDamage) {
  struct { int base, level, defense, ailment, want; } cases[] = {
      {10, 1, 1, 0, 9},   {10, 1, 1, 5, 18},  {12, 35, 10, 0, 1},
      {12, 35, 10, 5, 1}, {40, 32, 3, 0, 35}, {5, 100, 9, 0, 1},
  };
  for (auto c : cases) {
    progress.level = c.level;
    progress.defenseLevel = c.defense;
    player.ailment = c.ailment;
    EXPECT_EQ(enemyHitDamage(c.base), c.want) << c.base << " " << c.level << " " << c.defense;
  }
}

// Base 30 damage takes LP from 128 to 98, sets 64 invincible frames and a 40-frame trail delay,
// applies the -8.0 knockback and spawns effect kind 8 at the player position plus 8 on each axis.
TEST_F(PlayerRules, HurtPlayerRespectsInvulnerabilityAndFloorsLifeAtZero) {
  progress.playerX = 300;
  progress.playerY = 400;
  hurtPlayer(30, 64, -8.0, 0);
  EXPECT_EQ(progress.life, 98);
  EXPECT_EQ(player.invincibleTimer, 64);
  EXPECT_EQ(player.lifeTrailDelay, 40);
  EXPECT_EQ(player.velX, -8.0);
  ASSERT_EQ(pools.effectCount, 1);
  EXPECT_EQ(pools.effects[0].effectKind, 8);
  EXPECT_EQ(pools.effects[0].posX, 308);
  EXPECT_EQ(pools.effects[0].posY, 408);

  // Any nonzero invincibility timer blocks damage, even with one frame left.
  player.invincibleTimer = 1;  // still protected
  hurtPlayer(30, 40, 2.5, 0);
  EXPECT_EQ(progress.life, 98);
  player.invincibleTimer = 0;
  // hurtPlayerAt puts the effect at the given point (10, 20) instead of at the player, and 500
  // damage floors LP at 0.
  hurtPlayerAt(500, 40, 2.5, 0, 10, 20);
  EXPECT_EQ(progress.life, 0);
  EXPECT_EQ(pools.effects[1].posX, 10);
}

TEST_F(PlayerRules, AilmentRollAndGuards) {
  // The roll is random(100): below 70 with the guard, below 100 without.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (int code = 3; code <= 8; ++code) {
      for (int guarded = 0; guarded < 2; ++guarded) {
        SetUp();
        // Reseeding after drawing the roll lets inflictAilment draw the very same number, so the
        // test knows whether it hits. Codes 3 to 5 are guarded by item flag 12 and 6 to 8 by flag
        // 13; a hit sets ailment code - 2 for 260 frames.
        plat::seedRandom(seed);
        int roll = plat::random(100);
        plat::seedRandom(seed);
        progress.itemFlags[code <= 5 ? 12 : 13] = guarded;
        player.ailment = 9;  // a running one is replaced
        player.ailmentTimer = 5;
        inflictAilment(code);
        bool hit = roll < (guarded ? 70 : 100);
        ASSERT_EQ(player.ailment, hit ? code - 2 : 9) << seed << " " << code << " " << guarded;
        ASSERT_EQ(player.ailmentTimer, hit ? 260 : 5);
      }
    }
  }
  // The other guard does not help.
  progress.itemFlags[13] = 1;
  // Only flag 13 is set, which guards codes 6 to 8, so code 4 always lands: 50 tries, 50 hits of
  // ailment 2.
  progress.itemFlags[12] = 0;
  int hits = 0;
  for (int i = 0; i < 50; ++i) {
    player.ailment = 0;
    inflictAilment(4);
    hits += player.ailment == 2;
  }
  EXPECT_EQ(hits, 50);
  player.ailment = 0;
  inflictAilment(2);  // push codes cause no ailment
  EXPECT_EQ(player.ailment, 0);
}

// With the menu layout shown, 300 HUD frames leave the 260-frame timer untouched. In the field
// layout the ailment clears on the 261st frame, one past the timer's starting value.
TEST_F(PlayerRules, AilmentLasts261FieldFramesOfTheHud) {
  inflictAilment(5);
  ASSERT_EQ(player.ailment, 3);
  hud.hudInMenu = 1;
  for (int f = 0; f < 300; ++f) {
    drawHud();
    tickHud();
  }  // the menu layout does not advance it
  EXPECT_EQ(player.ailmentTimer, 260);
  hud.hudInMenu = 0;
  int frames = 0;
  while (player.ailment != 0 && frames < 1000) {
    drawHud();
    tickHud();
    ++frames;
  }
  EXPECT_EQ(frames, 261);
}

// A 30-point hit takes LP from 128 to 98. The trail holds at 128 for 40 frames, then shrinks by 1
// a frame: 127 after one more, 98 after 29 more, and it stops at the current LP.
TEST_F(PlayerRules, DamageTrailStays40FramesThenShrinks) {
  hud.hudInMenu = 0;
  drawHud();
  tickHud();
  hurtPlayer(30, 40, 0.0, 0);
  const struct { int frames, trail; } steps[] = {{40, 128}, {1, 127}, {29, 98}, {5, 98}};
  for (auto s : steps) {
    for (int i = 0; i < s.frames; ++i) {
      drawHud();
      tickHud();
    }
    EXPECT_EQ(player.lifeTrail, s.trail);
  }
}

// The bar timer counts down in the field layout and stops at 0 rather than going negative, so 5
// frames from 3 end at 0.
TEST_F(PlayerRules, EnemyBarCountsDownOnlyWhileShown) {
  hud.enemyBarTimer = 3;
  hud.enemyBarMax = 1000;
  hud.enemyBarLife = 400;
  for (int i = 0; i < 5; ++i) {
    drawHud();
    tickHud();
  }
  EXPECT_EQ(hud.enemyBarTimer, 0);
}

TEST_F(PlayerRules, MiniMapDotOnlyWithTheMapPiece) {
  world.mapId = 7;
  world.a = 2;
  world.b = 1;
  world.areaColumns = 2;
  progress.playerX = 800;   // dot at (800 + 32) / 16 + 480 = 532
  progress.playerY = 600;   // and (600 + 16) / 16 + 8 = 46
  for (int owned = 0; owned < 2; ++owned) {
    // The map piece index matches world.mapId, so only owning piece 7 makes the dot appear.
    progress.mapPieces[7] = owned;
    plat::clearScreen();
    hud.hudInMenu = 0;
    drawHud();
    tickHud();
    // Only the colour bits are compared, and clearScreen is taken to leave them 0, so an empty
    // pixel reads 0.
    uint32_t px = plat::backBuffer()[46 * plat::kScreenW + 532] & 0xFFFFFF;
    if (owned) {
      EXPECT_EQ(px & 0xFF, 0u);  // yellow at alpha 96: red and green, no blue
      EXPECT_GT((px >> 16) & 0xFF, 0u);
      EXPECT_EQ((px >> 16) & 0xFF, (px >> 8) & 0xFF);
    } else {
      EXPECT_EQ(px, 0u);
    }
  }
  // Never in the menu layout.
  plat::clearScreen();
  hud.hudInMenu = 1;
  drawHud();
  tickHud();
  EXPECT_EQ(plat::backBuffer()[46 * plat::kScreenW + 532] & 0xFFFFFF, 0u);
}

// After a crouch, the stand table starts with the get-up cell 15 for 3 frames and then loops over
// steps 1 to 4. A 0 time ends the table, so one full loop is 18 + 10 + 10 + 6 frames and returns
// to step 1.
TEST_F(PlayerRules, PoseTablesAndTheGetUpStep) {
  setPose(4);
  EXPECT_EQ(player.crouching, 1);
  EXPECT_EQ(player.loopFromOne, 1);
  setPose(0);
  const int cells[] = {15, 0, 1, 2, 1}, times[] = {3, 18, 10, 10, 6, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(player.poseCells[i], cells[i]) << i;
    EXPECT_EQ(player.poseTimes[i], times[i]) << i;
  }
  EXPECT_EQ(player.poseTimes[5], 0);
  EXPECT_EQ(player.crouching, 0);
  // The get-up cell shows for 3 frames, then the stand loops from step 1.
  const int steps[] = {0, 0, 1};
  for (int s : steps) {
    animatePlayer();
    drawPlayer();
    EXPECT_EQ(player.animStep, s);
  }
  for (int f = 0; f < 18 + 10 + 10 + 6; ++f) {
    animatePlayer();
    drawPlayer();
  }
  EXPECT_EQ(player.animStep, 1);

  // Without a crouch before, the table starts at step 0 and loops to 0.
  SetUp();
  setPose(1);
  EXPECT_EQ(player.poseCells[0], 3);
  EXPECT_EQ(player.loopFromOne, 0);
  animatePlayer();
  drawPlayer();
  animatePlayer();
  drawPlayer();
  // Setting the current pose again keeps the running animation: the tick stays at 2 and the step
  // at 0.
  setPose(1);  // the same pose changes nothing
  EXPECT_EQ(player.animTick, 2);
  EXPECT_EQ(player.animStep, 0);
}

// Poses 5, 6 and 7 set sword phases 1, 2 and 3. The phase holds through 18 frames and clears on
// the 19th, when poses 5 and 6 end in pose 99 and pose 7 returns to the crouch at step 1, cell 16.
TEST_F(PlayerRules, SwordSwingEnds) {
  struct { int pose, phase, endPose, endStep, crouching; } cases[] = {
      {5, 1, 99, 7, 0},
      {6, 2, 99, 7, 0},
      {7, 3, 4, 1, 1},  // back to the crouch without the get-down cell
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.pose);
    SetUp();
    setPose(c.pose);
    EXPECT_EQ(player.swordPhase, c.phase);
    // 3+1+1+1+1+6+4 frames to reach step 7, then two frames of it.
    for (int f = 0; f < 18; ++f) {
      animatePlayer();
      drawPlayer();
      ASSERT_EQ(player.swordPhase, c.phase) << f;
    }
    animatePlayer();
    drawPlayer();
    EXPECT_EQ(player.swordPhase, 0);
    EXPECT_EQ(player.pose, c.endPose);
    EXPECT_EQ(player.crouching, c.crouching);
    if (c.endPose == 4) {
      EXPECT_EQ(player.animStep, c.endStep);
      EXPECT_EQ(player.poseCells[player.animStep], 16);
    }
  }
}

// Tile values 101 to 108 are mapped to icon kinds 1 to 8, and the cell under the probe point gets
// one of them. The icon shows for any pad state, but only Up held alone requests the action, taken
// from the actions table by kind.
TEST_F(PlayerRules, FieldIconRequestsItsEventWhileUpIsHeld) {
  const int actions[] = {1, 5, 2, 3, 8, 6, 7, 9};
  for (int kind = 1; kind <= 8; ++kind) {
    for (int pad : {kPadUp, kPadUp | kPadLeft, kPadUp | kPadRight, 0}) {
      SetUp();
      for (int k = 1; k <= 8; ++k) world.tileKind[100 + k] = k;
      cell(10, 10) = 100 + kind;
      progress.playerX = 300;  // probe point (332, 336): cell (10, 10)
      progress.playerY = 320;
      player.playerXf = 300;
      player.playerYf = 320;
      input.padBits = pad;
      animatePlayer();
      drawPlayer();
      EXPECT_EQ(player.iconKind, kind);
      EXPECT_EQ(player.fieldAction, pad == kPadUp ? actions[kind - 1] : 0) << kind << " " << pad;
    }
  }
}

// At 0 LP one update starts the game over: it takes at least 800 ms of real time, and every star
// starts at the player's screen position offset by (16, 32) with a speed of 0.2 to 3.2 and a cell
// from 0 to 5. Decide held for 120 frames keeps the field scene; the 121st frame goes to the title
// menu.
TEST_F(PlayerRules, GameOverStartsAtZeroLifeAndWaits120FramesForDecide) {
  core.scene = Field;
  progress.life = 0;
  const int32_t before = plat::nowMs();
  updatePlayer();
  EXPECT_GE(plat::nowMs() - before, 800);
  EXPECT_EQ(player.dead, 1);
  EXPECT_EQ(gameOver.gameOverTimer, 0);
  int active = 0;
  for (const StarParticle& s : gameOver.stars) {
    active += s.active;
    EXPECT_EQ(s.posX, progress.playerX - world.cameraX + 16);
    EXPECT_EQ(s.posY, progress.playerY - world.cameraY + 32);
    double speed = std::hypot(s.velX, s.velY);
    EXPECT_GE(speed, 0.2 - 1e-9);
    EXPECT_LE(speed, 3.2 + 1e-9);
    EXPECT_TRUE(s.cell >= 0 && s.cell <= 5);
  }
  EXPECT_EQ(active, kStarCount);

  // The dead player no longer moves.
  const double x = player.playerXf;
  input.padBits = kPadRight;
  updatePlayer();
  EXPECT_EQ(player.playerXf, x);

  for (int f = 1; f <= 120; ++f) {
    input.act = ActionState{};
    input.act.actDecide = 1;
    animatePlayer();
    drawPlayer();
    advanceGameOver();
    ASSERT_EQ(core.scene, Field) << f;
  }
  EXPECT_EQ(gameOver.gameOverTimer, 120);
  animatePlayer();
  drawPlayer();
  advanceGameOver();
  EXPECT_EQ(core.scene, TitleMenu);
}

}  // namespace
