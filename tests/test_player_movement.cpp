// Frame-by-frame movement of the player in small hand-built rooms.
#include <algorithm>
#include <cmath>

#include "player/player_draw.h"
#include "player/player_update.h"
#include "test_player_fixture.h"
#include "world/tile_grid.h"

namespace {

constexpr int kFloorRow = 40;          // feet rest on row 40: top of the body at y 1216
constexpr double kStandY = 40 * 32 - 64;

class PlayerMovement : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    fill(0, kFloorRow, 75, kFloorRow, kSolid);
    stand(320, kFloorRow);
  }
};

struct WalkCase {
  const char* name;
  int slippery, pendant;
  double A;
  int framesToLimit, framesToRest;
};

TEST_F(PlayerMovement, WalkToTheLimitAndFrictionBackToRest) {
  const WalkCase cases[] = {
      {"normal", 0, 0, 0.5, 8, 8},
      {"slippery", 1, 0, 0.15, 25, 25},
      {"slippery with pendant", 1, 1, 0.21, 18, 18},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    world.areaFlags[4] = c.slippery;
    progress.itemFlags[10] = c.pendant;
    double x = player.playerXf;
    for (int k = 1; k <= 30; ++k) {
      press(kPadRight);
      updatePlayer();
      double want = k < c.framesToLimit ? k * c.A : 3.75;
      ASSERT_NEAR(player.velX, want, 1e-9) << "walk frame " << k;
      x += player.velX;
      ASSERT_NEAR(player.playerXf, x, 1e-6);
      ASSERT_EQ(progress.playerX, static_cast<int>(player.playerXf));
      ASSERT_EQ(player.facing, 1);
      ASSERT_EQ(player.pose, 1);
    }
    for (int j = 1; j <= 30; ++j) {
      press(0);
      updatePlayer();
      double want = j < c.framesToRest ? 3.75 - j * c.A : 0.0;
      ASSERT_NEAR(player.velX, want, 1e-9) << "friction frame " << j;
    }
    EXPECT_EQ(player.velX, 0.0);
    EXPECT_EQ(player.pose, 0);
    EXPECT_EQ(player.airborne, 0);
  }
}

TEST_F(PlayerMovement, FullJumpArcLandsOnTheFloor) {
  // Held jump: velY -13 then +0.8 per frame, capped at 12; the feet reach the floor in frame 34.
  double y = kStandY, v = -13.0, top = y;
  for (int f = 1; f <= 34; ++f) {
    press(0, true);
    updatePlayer();
    y += v;
    v = std::min(v + 0.8, 12.0);
    top = std::min(top, player.playerYf);
    if (f < 34) {
      ASSERT_EQ(player.airborne, 1) << f;
      ASSERT_NEAR(player.playerYf, y, 1e-6) << f;
      ASSERT_NEAR(player.velY, v, 1e-9) << f;
      ASSERT_EQ(player.pose, v < 0 ? 2 : 3) << f;  // chosen after gravity
    }
  }
  EXPECT_NEAR(top, kStandY - 112.2, 1e-6);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_NEAR(player.playerYf, kStandY + 0.8, 1e-6);  // snapped by the whole-pixel part only
  EXPECT_EQ(progress.playerY, 1216);
}

TEST_F(PlayerMovement, ReleasingJumpCutsTheRiseUnlessEnteredFromBelow) {
  const double ys[] = {kStandY - 13, kStandY - 25.2, kStandY - 36.6, kStandY - 37.4, kStandY - 37.4,
                       kStandY - 36.6};
  for (int f = 0; f < 6; ++f) {
    press(0, f < 3);
    updatePlayer();
    ASSERT_NEAR(player.playerYf, ys[f], 1e-6) << f;
  }

  // Entering a room from below: the rise runs its full course without the button.
  SetUp();
  stand(320, 20);  // no floor there: in the air
  player.airborne = 1;
  player.velY = -13.0;
  player.airJumpSpent = player.airDashSpent = 1;
  player.jumpCutBlock = 1;
  double v = -13.0;
  for (int f = 0; f < 10; ++f) {
    press(0);
    updatePlayer();
    v += 0.8;
    ASSERT_NEAR(player.velY, v, 1e-9) << f;
  }
}

TEST_F(PlayerMovement, DoubleJumpOnlyAfterARealJump) {
  progress.itemFlags[6] = 1;
  // A real jump, released, then pressed again in the air.
  press(0, true);
  updatePlayer();
  press(0, false);
  updatePlayer();
  press(0, true);
  updatePlayer();
  EXPECT_NEAR(player.velY, -12.2, 1e-9);
  EXPECT_EQ(player.airJumpSpent, 1);
  EXPECT_EQ(pools.effectCount, 1);
  EXPECT_EQ(pools.effects[0].effectKind, 15);
  EXPECT_EQ(pools.effects[0].duration, 8);
  // No third jump.
  press(0, false);
  updatePlayer();
  double v = player.velY;
  press(0, true);
  updatePlayer();
  EXPECT_NEAR(player.velY, v + 0.8, 1e-9);

  // Walking off a ledge spends the air jump.
  SetUp();
  progress.itemFlags[6] = 1;
  fill(0, kFloorRow, 75, kFloorRow, 0);
  press(0);
  updatePlayer();
  EXPECT_EQ(player.airborne, 1);
  EXPECT_EQ(player.airJumpSpent, 1);
  press(0, true);
  updatePlayer();
  EXPECT_GT(player.velY, 0.0);

  // A held button does not jump again after landing (latch).
  SetUp();
  for (int f = 0; f < 40; ++f) {
    press(0, true);
    updatePlayer();
  }
  EXPECT_EQ(player.airborne, 0);
  press(0, true);
  updatePlayer();
  EXPECT_EQ(player.airborne, 0);
}

TEST_F(PlayerMovement, GroundDashAndDashJump) {
  progress.itemFlags[4] = 1;
  const double dashVel[] = {1, 2, 3, 4, 5, 6, 6.5, 6.5, 6.5};
  for (int f = 0; f < 9; ++f) {
    press(0, false, true, true);
    updatePlayer();
    ASSERT_NEAR(player.velX, dashVel[f], 1e-9) << f;
    ASSERT_EQ(player.dashState, 1);
    ASSERT_EQ(player.pose, 9);
    ASSERT_EQ(input.act.actShot, 0);  // no shooting while dashing on the ground
  }
  EXPECT_NEAR(progress.magic, 128.0 - 9 * 0.14, 1e-9);

  // Jumping while dashing carries the dash into the air.
  progress.itemFlags[20] = 1;
  press(0, true, true);
  updatePlayer();
  EXPECT_EQ(player.dashState, 2);
  EXPECT_EQ(player.airDashSpent, 1);
  for (int f = 0; f < 5; ++f) {
    press(0, true, true);
    updatePlayer();
    ASSERT_NEAR(player.velX, 6.5, 1e-9);
  }
  // Released and pressed again: no air dash after a dash jump.
  press(0, true, false);
  updatePlayer();
  EXPECT_EQ(player.dashState, 0);
  press(0, true, true);
  updatePlayer();
  EXPECT_EQ(player.airDashTimer, 0);
}

TEST_F(PlayerMovement, AirDashHoldsTheHeightFor24Frames) {
  progress.itemFlags[4] = 1;
  progress.itemFlags[20] = 1;
  press(0, true);
  updatePlayer();
  press(0, true);
  updatePlayer();
  const double y = player.playerYf;  // kStandY - 25.2
  EXPECT_NEAR(y, kStandY - 25.2, 1e-6);
  for (int f = 1; f <= 24; ++f) {
    press(0, true, true, true);
    updatePlayer();
    ASSERT_NEAR(player.velX, std::min(1.0 * f, 6.5), 1e-9) << f;
    ASSERT_EQ(player.dashState, 2);
    if (f < 24) {
      ASSERT_EQ(player.airDashTimer, 24 - f) << f;
      ASSERT_NEAR(player.playerYf, y, 1e-9) << f;
      ASSERT_EQ(player.pose, 9);
      ASSERT_EQ(input.act.actShot, 0) << f;  // no shooting during the air dash
    } else {
      ASSERT_NEAR(player.playerYf, y + 0.8, 1e-6);  // the fall resumes at the start-of-fall speed
    }
  }
  // Without the air-dash item a press in the air does nothing.
  SetUp();
  progress.itemFlags[4] = 1;
  press(0, true);
  updatePlayer();
  press(0, true, true);
  updatePlayer();
  EXPECT_EQ(player.dashState, 0);
  EXPECT_EQ(player.airDashTimer, 0);
}

TEST_F(PlayerMovement, DropThroughAOneWayPlatform) {
  fill(0, 30, 75, 30, kOneWay);
  stand(320, 30);
  press(kPadDown, true);
  updatePlayer();
  EXPECT_EQ(player.airborne, 1);
  EXPECT_EQ(player.platformPassRow, 30);
  EXPECT_NEAR(player.playerYf, 30 * 32 - 64 + 0.8, 1e-9);
  for (int f = 0; f < 60 && player.airborne; ++f) {
    press(0);
    updatePlayer();
  }
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(progress.playerY, 1216);  // on the solid floor below

  // Standing on the one-way platform without down, jump is a jump.
  SetUp();
  fill(0, 30, 75, 30, kOneWay);
  stand(320, 30);
  press(0, true);
  updatePlayer();
  EXPECT_NEAR(player.velY, -12.2, 1e-9);
  // On solid ground down + jump is a jump too.
  SetUp();
  press(kPadDown, true);
  updatePlayer();
  EXPECT_NEAR(player.velY, -12.2, 1e-9);
}

struct SpikeCase {
  const char* name;
  int left, right;  // tiles under the two feet
  bool hurt;
};

TEST_F(PlayerMovement, SpikesHurtUnlessOneFootIsOnSolidGround) {
  const SpikeCase cases[] = {
      {"both feet", kSpikes, kSpikes, true},
      {"right foot on solid", kSpikes, kSolid, false},
      {"left foot on solid", kSolid, kSpikes, false},
      {"right foot over air", kSpikes, 0, true},
      {"left foot over air", 0, kSpikes, true},
  };
  for (const SpikeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    cell(10, kFloorRow) = c.left;
    cell(11, kFloorRow) = c.right;
    stand(310, kFloorRow);  // feet at x 328 (column 10) and 354 (column 11)
    progress.defenseLevel = 50;
    player.ailment = 5;  // spikes ignore defence and ailments
    player.ailmentTimer = 100;
    press(0);
    updatePlayer();
    EXPECT_EQ(player.airborne, 0);
    EXPECT_EQ(progress.life, c.hurt ? 112 : 128);
    EXPECT_EQ(player.invincibleTimer, c.hurt ? 48 : 0);
    EXPECT_EQ(player.lifeTrailDelay, c.hurt ? 40 : 0);
    EXPECT_EQ(pools.effectCount, c.hurt ? 1 : 0);
    if (c.hurt) {
      EXPECT_EQ(pools.effects[0].effectKind, 8);
      EXPECT_EQ(pools.effects[0].duration, 16);
      EXPECT_EQ(pools.effects[0].posY, 1216 + 32);
      press(0);
      updatePlayer();  // invulnerable now
      EXPECT_EQ(progress.life, 112);
    }
  }
}

TEST_F(PlayerMovement, CrumblingFloorStartsATimedTilePerCell) {
  struct { int x, tiles; } cases[] = {{310, 2}, {302, 1}};  // two cells, or both feet in one
  for (auto c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    cell(9, kFloorRow) = cell(10, kFloorRow) = cell(11, kFloorRow) = kCrumble;
    stand(c.x, kFloorRow);
    press(0);
    updatePlayer();
    EXPECT_EQ(pools.timedTileCount, c.tiles);
    EXPECT_EQ(pools.effectCount, c.tiles);
    EXPECT_EQ(cell(10, kFloorRow), 1);
    EXPECT_EQ(player.airborne, 0);
    for (int f = 0; f < 50; ++f) updateTimedTiles();
    EXPECT_EQ(cell(10, kFloorRow), 0);
    EXPECT_EQ(pools.timedTileCount, 0);
  }
}

TEST_F(PlayerMovement, HiddenBlocksAppearFromAboveAndBelow) {
  // From above: falling onto a kind-17 cell turns it into block 1 and lands on it.
  fill(0, kFloorRow, 75, kFloorRow, 0);
  cell(10, kFloorRow) = cell(11, kFloorRow) = kHiddenAbove;
  stand(310, kFloorRow);
  player.playerYf = kStandY - 20;
  player.airborne = 1;
  player.velY = 0.8;
  for (int f = 0; f < 20 && player.airborne; ++f) {
    press(0);
    updatePlayer();
  }
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(progress.playerY, 1216);
  EXPECT_EQ(cell(10, kFloorRow), 1);
  EXPECT_EQ(cell(11, kFloorRow), 1);

  // From below: the head turns a kind-18 cell into block 1 and the rise stops in that frame.
  for (int full = 0; full < 2; ++full) {
    SCOPED_TRACE(full ? "no free timed-tile slot" : "free slot");
    SetUp();
    cell(10, 36) = kHiddenBelow;
    stand(310, kFloorRow);
    if (full) {
      for (TimedTile& t : pools.timedTiles) t.active = 1;
      pools.timedTileCount = kMaxTimedTiles;
    }
    const double ys[] = {kStandY - 13, kStandY - 25.2, 1184.4};
    for (int f = 0; f < 3; ++f) {
      press(0, true);
      updatePlayer();
      ASSERT_NEAR(player.playerYf, ys[f], 1e-6) << f;
    }
    EXPECT_NEAR(player.velY, 0.0, 1e-9);
    EXPECT_EQ(cell(10, 36), full ? kHiddenBelow : 1);
    EXPECT_EQ(cell(11, 36), 0);
    EXPECT_EQ(pools.effectCount, full ? 0 : 1);
  }
}

TEST_F(PlayerMovement, PushingIntoAWallKeepsVelocity) {
  struct { int pad, wallColumn, x, restX; double vel; } cases[] = {
      {kPadRight, 15, 330, 432, 3.75},  // body's right probe held at the wall's first pixel
      {kPadLeft, 5, 300, 176, -3.75},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.pad);
    SetUp();
    fill(c.wallColumn, 0, c.wallColumn, kFloorRow - 1, kSolid);
    stand(c.x, kFloorRow);
    for (int f = 0; f < 60; ++f) {
      press(c.pad);
      updatePlayer();
    }
    EXPECT_EQ(progress.playerX, c.restX);
    EXPECT_NEAR(player.velX, c.vel, 1e-9);
    press(c.pad);
    updatePlayer();
    EXPECT_EQ(progress.playerX, c.restX);
  }
}

TEST_F(PlayerMovement, ConfusionSwapsLeftAndRight) {
  player.ailment = 1;
  player.ailmentTimer = 100;
  press(kPadLeft);
  updatePlayer();
  EXPECT_NEAR(player.velX, 0.5, 1e-9);
  EXPECT_EQ(player.facing, 1);
}

TEST_F(PlayerMovement, DashWithoutMagicEmptiesIt) {
  progress.itemFlags[4] = 1;
  progress.magic = 0.99;
  press(0, false, true);
  updatePlayer();
  EXPECT_NEAR(progress.magic, 0.3, 1e-9);  // emptied, then the idle recovery of the frame
  EXPECT_EQ(player.dashState, 0);
  EXPECT_EQ(player.velX, 0.0);
}

TEST_F(PlayerMovement, SwordStartNeedsTheItemMoreThan10MagicAndARelease) {
  struct { const char* name; int item; double magic; bool heldBefore; int dash; bool swings; } cases[] = {
      {"swings", 1, 10.01, false, 0, true},
      {"exactly 10 MP", 1, 10.0, false, 0, false},
      {"without the sword", 0, 50, false, 0, false},
      {"held since the last swing", 1, 50, true, 0, false},
      {"during a ground dash", 1, 50, false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    progress.itemFlags[7] = c.item;
    progress.itemFlags[4] = 1;
    progress.magic = c.magic;
    input.swordLatch = c.heldBefore;
    progress.shotLevel[5] = 1;  // a charge under way: the held shot goes on charging without a swing
    input.shotLatch = 1;
    player.chargeCounter = 20;
    if (c.dash) {
      press(0, false, true);
      updatePlayer();
      progress.magic = c.magic;
    }
    press(0, false, c.dash, true, true);
    updatePlayer();
    EXPECT_EQ(player.swordPhase, c.swings ? 1 : 0);
    EXPECT_EQ(player.pose, c.swings ? 5 : c.dash ? 9 : 0);
    EXPECT_EQ(input.act.actShot, c.swings || c.dash ? 0 : 1);  // a swing or a dash holds the shot back
    if (c.swings) {
      EXPECT_NEAR(progress.magic, c.magic - 10.0 + 0.1, 1e-9);  // then the active recovery

      EXPECT_EQ(player.chargeCounter, 0);
      // Held on: no second swing after this one ends.
      for (int f = 0; f < 30; ++f) {
        press(0, false, false, false, true);
        updatePlayer();
        animatePlayer();
        drawPlayer();  // the swing ends in the picture step
      }
      EXPECT_EQ(player.swordPhase, 0);
    } else if (!c.dash) {
      EXPECT_EQ(player.chargeCounter, 21);
    }
  }
}

TEST_F(PlayerMovement, AnAirDashStartedWithASwingCutsTheSwingAtOnce) {
  progress.itemFlags[4] = progress.itemFlags[7] = progress.itemFlags[20] = 1;
  press(0, true);
  updatePlayer();
  const double magic = progress.magic;
  press(0, true, true, false, true);
  updatePlayer();
  EXPECT_EQ(player.pose, 9);
  EXPECT_EQ(player.swordPhase, 0);
  EXPECT_EQ(player.dashState, 2);
  EXPECT_EQ(player.airDashTimer, 23);
  EXPECT_NEAR(progress.magic, magic - 10.0 - 0.14, 1e-9);  // the swing's cost is spent all the same
}

TEST_F(PlayerMovement, DemoAutopilotRunsRightWhateverThePad) {
  player.demoPlay = 1;
  progress.life = 100;
  for (int k = 1; k <= 12; ++k) {
    press(kPadLeft | kPadDown, false, true);
    updatePlayer();
    ASSERT_NEAR(player.velX, std::min(0.5 * k, 3.75), 1e-9) << k;
    ASSERT_EQ(player.facing, 1);
    ASSERT_EQ(player.dashState, 0);
    ASSERT_EQ(progress.life, 100 + k);
  }
}

}  // namespace
