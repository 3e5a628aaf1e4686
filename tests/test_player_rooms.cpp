// The player leaving a room through its edges into real room files.
#include "app/input.h"
#include "player/player_update.h"
#include "test_world_fixture.h"

namespace {

using worldtest::WorldFixture;

class PlayerRooms : public WorldFixture {};

TEST_F(PlayerRooms, EnteringFromBelowRisesWithoutTheCut) {
  writeRoom("Practice_1-1");
  writeRoom("Practice_1-2");
  progress.currentMapName.assign("Practice_1-2");
  ASSERT_EQ(loadArea(), 0);
  progress.playerX = 592;  // 16 past a column: above the room both walls hold it there
  progress.playerY = -50;
  player.playerXf = 592.5;
  player.playerYf = -50.0;
  player.airborne = 1;
  player.velY = -13.0;
  input.padBits = 0;
  input.act = ActionState{};
  input.act.actJump = 1;
  updatePlayer();  // -63: still inside
  EXPECT_EQ(progress.currentMapName, "Practice_1-2");
  updatePlayer();  // -75.2: left through the top
  EXPECT_EQ(progress.currentMapName, "Practice_1-1");
  EXPECT_EQ(progress.playerY, 1472);
  EXPECT_EQ(progress.playerX, 592);
  EXPECT_EQ(player.velY, -13.0);
  EXPECT_EQ(player.airJumpSpent, 1);
  EXPECT_EQ(player.airDashSpent, 1);

  // The button released at once: the rise is not cut.
  input.act.actJump = 0;
  double v = -13.0, y = 1472.0;
  for (int f = 0; f < 5; ++f) {
    updatePlayer();
    y += v;
    v += 0.8;
    ASSERT_NEAR(player.playerYf, y, 1e-9) << f;
  }
}

}  // namespace
