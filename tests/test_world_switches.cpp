// Touching a wall switch: which column touches it, the cell-kind rule, the edits and the fade request.
#include "test_world_fixture.h"
#include "screens/field_frame.h"
#include "world/switches.h"

using namespace worldtest;

namespace {

TEST(SwitchColumn, FollowsTheWalkingDirection) {
  const struct { int x; double velX; int column; } cases[] = {
      {630, 0.0, 20}, {630, 1.5, 21}, {630, -1.5, 20}, {620, -0.1, 19}, {620, 0.0, 20}, {-40, 0.0, 0},
  };
  for (const auto& c : cases) {
    progress.playerX = c.x;
    player.velX = c.velX;
    EXPECT_EQ(switchReferenceColumn(), c.column) << c.x << " " << c.velX;
  }
  player.velX = 0;
}

class Switches : public WorldFixture {
 protected:
  int relic25 = 0;
  void SetUp() override {
    WorldFixture::SetUp();
    auto r = plainRoom();
    for (int c : {26, 28, 30})
      for (int row = 25; row <= 33; ++row) r->grid[row][c] = kBlock;
    r->switches[0] = {1, 5, 5};
    r->switches[1] = {1, 21, 40};
    r->switches[2] = {1, 22, 40};
    writeRoom("Relic_2-5", *r);
    ASSERT_EQ(load("Relic_2-5"), 0);
    relic25 = world.mapId;
    placePlayer(630, 40 * 32 - 8);  // rows (y+8)/32 = 40, then 40 and 41
    player.velX = 1.0;              // reference column 21
  }
};

TEST_F(Switches, TouchingASwitchAppliesItsEditsAndRequestsTheFadeBack) {
  pressSwitches();
  EXPECT_EQ(world.keySwitches[1].active, 0);
  EXPECT_EQ(world.keySwitches[2].active, 1);
  EXPECT_EQ(progress.switchUsed[relic25][1], 1);
  EXPECT_EQ(progress.switchUsed[relic25][2], 0);
  for (int row = 25; row <= 33; ++row) {
    EXPECT_EQ(cell(26, row), kBlock);
    EXPECT_EQ(cell(28, row), 0);
    EXPECT_EQ(cell(30, row), kBlock);
  }
  EXPECT_EQ(core.transitionRequest, 2);
  EXPECT_EQ(core.suppressTransition, 1);

  // Touched once only; the other two open their own columns.
  core.transitionRequest = core.suppressTransition = 0;
  pressSwitches();
  EXPECT_EQ(core.transitionRequest, 0);
  applySwitchEdits(0);
  applySwitchEdits(2);
  for (int row = 25; row <= 33; ++row)
    for (int c : {26, 28, 30}) EXPECT_EQ(cell(c, row), 0);
}

TEST_F(Switches, NothingHappensOffTheColumnOrInACellOfKindElevenOrMore) {
  player.velX = 0.0;  // reference column 20
  pressSwitches();
  EXPECT_EQ(world.keySwitches[1].active, 1);

  player.velX = 1.0;
  cell(21, 40) = 11;
  pressSwitches();
  EXPECT_EQ(world.keySwitches[1].active, 1);
  EXPECT_EQ(progress.switchUsed[relic25][1], 0);
  EXPECT_EQ(cell(28, 30), kBlock);
  EXPECT_EQ(core.transitionRequest, 0);

  // The same lists do nothing in another area's room of the same column-row.
  writeRoom("Main_2-5");
  ASSERT_EQ(load("Main_2-5"), 0);
  cell(28, 30) = kBlock;
  applySwitchEdits(1);
  EXPECT_EQ(cell(28, 30), kBlock);
}

}  // namespace
