// Tile kinds at the room's edges, timed tiles, the tile animation counters and the pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "state/pools.h"
#include "state/progress.h"
#include "world/tile_grid.h"
#include "state/world_state.h"

namespace {

// Each test starts from an empty tile map with every tile index 1..255 mapped to the kind of the
// same number, so a cell's kind reads back as its stored index; index 0 keeps kind 0. The pools
// are cleared too.
class Tiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(world.tileMap, 0, sizeof world.tileMap);
    std::memset(world.tileKind, 0, sizeof world.tileKind);
    for (int i = 1; i < 256; ++i) world.tileKind[i] = i;
    clearAllPools();
  }
};

TEST_F(Tiles, KindAtThePixelsOfTheRoomEdges) {
  cell(0, 0) = 21;
  cell(75, 46) = 22;
  cell(75, 0) = 23;
  cell(0, 46) = 24;
  cell(76, 46) = 25;  // margin: never read
  cell(75, 47) = 25;
  cell(10, 10) = 300;  // an index outside the kind table (a bad file)
  cell(11, 10) = -4;
  // The visible room spans pixels 0..2431 by 0..1503, 76 by 47 tiles of 32 pixels. For example,
  // (2400, 1472) lands in column 75, row 46, which holds 22. Pixel 2432 and row pixel 1504 fall
  // outside and read 0, as do negative pixels and the out-of-table indices at (320, 320) and (352,
  // 320).
  const struct { int x, y, kind; } cases[] = {
      {0, 0, 21},       {31, 31, 21},     {2431, 1503, 22}, {2431, 0, 23},   {0, 1503, 24},
      {2432, 0, 0},     {-1, 0, 0},       {0, -1, 0},       {0, 1504, 0},    {2432, 1503, 0},
      {2431, 1504, 0},  {-32, -32, 0},    {320, 320, 0},    {352, 320, 0},   {2400, 1472, 22},
  };
  for (const auto& c : cases) EXPECT_EQ(tileKindAt(c.x, c.y), c.kind) << c.x << "," << c.y;
  // cellKind reads stored cells directly, so margin column 76 answers 25 even though tileKindAt
  // never reaches it; column 78 is beyond the stored grid.
  EXPECT_EQ(cellKind(76, 46), 25);
  EXPECT_EQ(cellKind(78, 0), 0);
  EXPECT_EQ(cellKind(0, -1), 0);
}

// A timed tile turns its cell into index 1 at once, whatever it held, and after exactly its
// duration in updates empties the cell to 0 rather than restoring the 23. It then frees its slot
// and lowers the count.
TEST_F(Tiles, TimedTilesBecomeBlocksAndEmptyWhenTheirTimeRunsOut) {
  cell(3, 4) = 23;
  cell(5, 6) = 0;
  addTimedTile(3, 4, 50);
  addTimedTile(5, 6, 120);
  EXPECT_EQ(pools.timedTileCount, 2);
  EXPECT_EQ(cell(3, 4), 1);
  EXPECT_EQ(cell(5, 6), 1);
  // frame: cells after that many updates
  const struct { int frame; int32_t first, second; int count; } timeline[] = {
      {1, 1, 1, 2}, {49, 1, 1, 2}, {50, 0, 1, 1}, {119, 0, 1, 1}, {120, 0, 0, 0}, {200, 0, 0, 0},
  };
  int done = 0;
  for (const auto& t : timeline) {
    // done keeps the number of updates already run, so each timeline entry advances only to its
    // own cumulative frame.
    for (; done < t.frame; ++done) updateTimedTiles();
    EXPECT_EQ(cell(3, 4), t.first) << "frame " << t.frame;
    EXPECT_EQ(cell(5, 6), t.second) << "frame " << t.frame;
    EXPECT_EQ(pools.timedTileCount, t.count) << "frame " << t.frame;
  }
  EXPECT_EQ(pools.timedTiles[0].active, 0);
  EXPECT_EQ(findFreeSlot(kPoolTimedTiles), 0);
}

// The pool holds 32 timed tiles; a 33rd request leaves both the cell and the count untouched.
TEST_F(Tiles, AFullTimedTilePoolChangesNothing) {
  for (int i = 0; i < kMaxTimedTiles; ++i) {
    EXPECT_EQ(timedTileSlotFree(), 1);
    addTimedTile(i, 0, 50);
  }
  EXPECT_EQ(pools.timedTileCount, 32);
  EXPECT_EQ(timedTileSlotFree(), 0);
  cell(40, 40) = 23;
  addTimedTile(40, 40, 50);
  EXPECT_EQ(cell(40, 40), 23);
  EXPECT_EQ(pools.timedTileCount, 32);
  // Cells outside the stored grid never take a slot.
  clearPool(kPoolTimedTiles);
  // Stored cells run 0..77 by 0..47, so these four fall just outside it.
  for (auto [c, r] : {std::pair{-1, 0}, {78, 0}, {0, 48}, {0, -1}}) addTimedTile(c, r, 50);
  EXPECT_EQ(pools.timedTileCount, 0);
}

// An index of kind 16 becomes 31 only while item flag 9 is set, margin cells included; an index of
// any other kind stays as it is.
TEST_F(Tiles, SecretTilesRevealOnlyWithTheTrueSightItem) {
  world.tileKind[5] = 16;
  cell(2, 2) = 5;
  cell(77, 47) = 5;
  cell(3, 3) = 6;
  progress.itemFlags[9] = 0;
  revealHiddenTiles();
  EXPECT_EQ(cell(2, 2), 5);
  progress.itemFlags[9] = 1;
  revealHiddenTiles();
  EXPECT_EQ(cell(2, 2), 31);
  EXPECT_EQ(cell(77, 47), 31);
  EXPECT_EQ(cell(3, 3), 6);
  EXPECT_EQ(tileKindAt(64, 64), 31);
  // progress is shared state, so the flag is put back for the tests that follow.
  progress.itemFlags[9] = 0;
}

// The tick counts 0..5 and the frame steps once every 6 ticks, modulo 6. The wave offset makes a
// triangle over 18 steps. For example, at f = 60 there are 10 steps: tick 0, frame 4, phase 10,
// offset 8.
TEST_F(Tiles, AnimationCountersRunSixFramesOfSixAndBob) {
  resetTileAnimation();
  int minOffset = 0, maxOffset = 0;
  for (int f = 1; f <= 6 * 40; ++f) {
    advanceTileAnimation();
    const int steps = f / 6;  // completed 6-frame steps
    ASSERT_EQ(world.tileAnimTick, f % 6) << f;
    ASSERT_EQ(world.tileAnimFrame, steps % 6) << f;
    // The offset climbs for 9 steps, falls for 9, and so on.
    const int phase = steps % 18;
    ASSERT_EQ(world.tileWaveOffset, phase <= 9 ? phase : 18 - phase) << f;
    minOffset = std::min(minOffset, world.tileWaveOffset);
    maxOffset = std::max(maxOffset, world.tileWaveOffset);
  }
  EXPECT_EQ(minOffset, 0);
  EXPECT_EQ(maxOffset, 9);
}

TEST(Pools, FreeSlotsCountersAndClearing) {
  clearAllPools();
  const struct { int pool, capacity; } sizes[] = {{0, 1000}, {1, 1000}, {2, 256}, {3, 128}, {4, 64}, {5, 32}};
  // findFreeSlot gives the lowest free index, or -1 for an unknown pool id or a full pool.
  for (const auto& s : sizes) EXPECT_EQ(findFreeSlot(s.pool), 0) << s.pool;
  for (int bad : {-1, 6, 99}) EXPECT_EQ(findFreeSlot(bad), -1) << bad;

  // Enemies: free means life == 0; a slot driven below 0 stays taken until the pool is cleared.
  pools.enemies[0].life = 5;
  pools.enemies[1].life = -3;
  EXPECT_EQ(findFreeSlot(kPoolEnemies), 2);

  // A full effect pool drops new effects.
  for (int i = 0; i < kMaxEffects; ++i) ASSERT_EQ(spawnEffect(13, i, 2.0, 16, 0.5, 1.5), i);
  EXPECT_EQ(pools.effectCount, 256);
  EXPECT_EQ(pools.effects[7].posX, 7.0);
  EXPECT_EQ(pools.effects[7].duration, 16);
  EXPECT_EQ(pools.effects[7].scale, 1.5);
  EXPECT_EQ(pools.effects[7].frame, 0);
  EXPECT_EQ(spawnEffect(13, 0, 0, 16), -1);
  EXPECT_EQ(pools.effectCount, 256);
  EXPECT_EQ(findFreeSlot(kPoolEffects), -1);

  pools.shots[999].active = 1;
  pools.playerShotCount = 1;
  pools.spawnedCount = 4;
  // Clearing resets every counter and slot, which frees the enemy that had been driven negative.
  clearAllPools();
  EXPECT_EQ(pools.effectCount, 0);
  EXPECT_EQ(pools.playerShotCount, 0);
  EXPECT_EQ(pools.spawnedCount, 0);
  EXPECT_EQ(pools.enemies[1].life, 0);
  EXPECT_EQ(findFreeSlot(kPoolEffects), 0);
}

}  // namespace
