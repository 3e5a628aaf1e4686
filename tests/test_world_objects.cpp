// Shuttling and blinking platforms: turning, blinking and carrying the player.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "state/pools.h"
#include "player/riding.h"
#include "state/progress.h"
#include "world/moving_objects.h"
#include "state/world_state.h"

namespace {

// Checks the moving objects of a room: moveObjects steps shuttles and the shared blink timer, and
// updateMovingObjects also lands, carries and releases the player. The fixture empties the tile
// grid and makes every tile index its own kind, so a value written with cell() is the kind under
// test. It also clears the object list and the pools and resets the player to riding nothing (-1).
// add appends an object at a pixel position, so tests index objects in the order they were added.
class Objects : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(world.tileMap, 0, sizeof world.tileMap);
    for (int i = 0; i < 256; ++i) world.tileKind[i] = i;
    std::memset(world.movingObjects, 0, sizeof world.movingObjects);
    world.movingObjectCount = 0;
    world.movingObjectTimer = 0;
    world.cameraX = world.cameraY = 0;
    clearAllPools();
    player = PlayerState{};
    player.ridingObject = -1;
  }
  static MovingObject& add(int x, int y, int kind) {
    MovingObject& o = world.movingObjects[world.movingObjectCount++];
    o = MovingObject{x, y, kind, 1, x, y};
    return o;
  }
};

// Kinds 0 to 3 move left, right, up and down by 2 pixels a frame, and swap with their opposite (0
// with 1, 2 with 3) at a wall of kind 9 or more. Sideways they turn without moving; vertically
// they still take the step, so y 320 becomes 318 or 322. Going up, the cell two rows above also
// turns the object at kind 10, where a rider's head would be, but not at kind 9.
TEST_F(Objects, ShuttlesTurnAtWallsOfKindNineAndMore) {
  // The object starts at cell (5, 10) = (160, 320).
  const struct {
    const char* what;
    int kind, wallC, wallR, wallKind;
    int wantX, wantY, wantKind;
  } cases[] = {
      {"left into kind 9", 0, 4, 10, 9, 160, 320, 1},
      {"left past kind 8", 0, 4, 10, 8, 158, 320, 0},
      {"right into kind 9", 1, 6, 10, 9, 160, 320, 0},
      {"right past kind 8", 1, 6, 10, 8, 162, 320, 1},
      {"up into a wall keeps its step", 2, 5, 9, 9, 160, 318, 3},
      {"up: kind 10 where a rider's head goes", 2, 5, 7, 10, 160, 318, 3},
      {"up: kind 9 there is no obstacle", 2, 5, 7, 9, 160, 318, 2},
      {"down onto a wall", 3, 5, 11, 9, 160, 322, 2},
      {"down past kind 8", 3, 5, 11, 8, 160, 322, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so each case starts from an empty grid and object list.
    SetUp();
    cell(c.wallC, c.wallR) = c.wallKind;
    add(160, 320, c.kind);
    moveObjects();
    EXPECT_EQ(world.movingObjects[0].x, c.wantX);
    EXPECT_EQ(world.movingObjects[0].y, c.wantY);
    EXPECT_EQ(world.movingObjects[0].kind, c.wantKind);
  }
}

// Kinds 4 to 7 share a 240-frame timer. Each is present for 120 frames, starting 60 frames after
// the one before: kind 4 at 0, 5 at 60, 6 at 120 and 7 at 180, wrapping round. So 4 and 6, and 5
// and 7, are never present together. Probes match only in the first cycle; the second keeps only
// the pair checks.
TEST_F(Objects, BlinkingKindsShareOneCycleWithoutOverlap) {
  for (int k = 4; k <= 7; ++k) add(32 * k, 320, k);
  const struct { int timer; int k4, k5, k6, k7; } probes[] = {
      {0, 1, 0, 0, 1},   {59, 1, 0, 0, 1},  {60, 1, 1, 0, 0},  {119, 1, 1, 0, 0},
      {120, 0, 1, 1, 0}, {179, 0, 1, 1, 0}, {180, 0, 0, 1, 1}, {239, 0, 0, 1, 1},
  };
  size_t next = 0;
  for (int frame = 0; frame < 480; ++frame) {
    const int t = world.movingObjectTimer;
    ASSERT_EQ(t, frame % 240);
    moveObjects();
    EXPECT_NE(world.movingObjects[0].active, world.movingObjects[2].active) << t;  // 4 and 6
    EXPECT_NE(world.movingObjects[1].active, world.movingObjects[3].active) << t;  // 5 and 7
    if (next < std::size(probes) && probes[next].timer == t) {
      EXPECT_EQ(world.movingObjects[0].active, probes[next].k4) << t;
      EXPECT_EQ(world.movingObjects[1].active, probes[next].k5) << t;
      EXPECT_EQ(world.movingObjects[2].active, probes[next].k6) << t;
      EXPECT_EQ(world.movingObjects[3].active, probes[next].k7) << t;
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(probes));
}

// The player falls with feet 4 pixels into a right-moving platform at y 960. It snaps to 960 - 64
// = 896, stops falling, gets its air jump and dash back and is carried the platform's 2 pixels at
// once, to 302. Ten more frames carry it 20 pixels further, to 322.
TEST_F(Objects, ThePlayerLandsOnAPlatformAndIsCarried) {
  add(320, 960, 1);  // moving right
  player.playerXf = 300.0;
  player.playerYf = 960 - 65 + 4;  // feet 4 px into the platform's top
  player.airborne = 1;
  player.velY = 3.0;
  player.airJumpSpent = player.airDashSpent = 1;
  updateMovingObjects();
  EXPECT_EQ(player.ridingObject, 0);
  EXPECT_EQ(player.playerYf, 896.0);
  EXPECT_EQ(player.velY, 0.0);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(player.airJumpSpent, 0);
  EXPECT_EQ(player.airDashSpent, 0);
  EXPECT_EQ(player.playerXf, 302.0);
  for (int f = 0; f < 10; ++f) updateMovingObjects();
  EXPECT_EQ(player.ridingObject, 0);
  EXPECT_EQ(player.playerXf, 322.0);
  EXPECT_EQ(player.playerYf, 896.0);

  // A rising platform keeps its rider on top.
  SetUp();
  add(320, 960, 2);
  player.playerXf = 300.0;
  player.playerYf = 896.0;
  player.ridingObject = 0;
  // On a rising platform the rider is held at the platform's new y minus 66 each frame, 2 pixels
  // higher than the 64 of a landing.
  for (int f = 0; f < 20; ++f) {
    updateMovingObjects();
    ASSERT_EQ(player.ridingObject, 0);
    ASSERT_EQ(player.playerYf, world.movingObjects[0].y - 64 - 2.0) << f;
  }
}

TEST_F(Objects, NoRideWhileRisingOrOnAnAbsentPlatform) {
  // A blinking platform that has turned absent lets the rider go.
  add(320, 960, 6);  // present only for timer 120..239
  player.playerXf = 300.0;
  player.playerYf = 896.0;
  player.ridingObject = 0;
  updateMovingObjects();
  EXPECT_EQ(world.movingObjects[0].active, 0);
  EXPECT_EQ(player.ridingObject, -1);
  EXPECT_EQ(player.playerYf, 896.0);

  // Rising through a platform from below.
  SetUp();
  // Moving upwards (velY -4) through a platform neither boards it nor carries the player, even
  // when ridingObject already names it.
  add(320, 960, 1);
  player.playerXf = 300.0;
  player.playerYf = 900.0;
  player.airborne = 1;
  player.velY = -4.0;
  player.ridingObject = 0;
  updateMovingObjects();
  EXPECT_EQ(player.ridingObject, -1);
  EXPECT_EQ(player.playerYf, 900.0);
  EXPECT_EQ(player.playerXf, 300.0);

  // Standing on tile floor beside a platform: it takes nobody aboard, but keeps a rider it has.
  for (int riding : {-1, 0}) {
    SCOPED_TRACE(riding);
    SetUp();
    // Cell (9, 30) spans x 288..319 and y 960..991, right under feet at 896 + 64. Standing on it
    // blocks boarding, but a current rider still rides and moves to 302.
    cell(9, 30) = 30;  // floor under the left foot
    add(320, 960, 1);
    player.playerXf = 300.0;
    player.playerYf = 896.0;
    player.ridingObject = riding;
    updateMovingObjects();
    EXPECT_EQ(player.ridingObject, riding);
    EXPECT_EQ(player.playerXf, riding == -1 ? 300.0 : 302.0);
  }
}

}  // namespace
