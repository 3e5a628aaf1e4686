// The player leaving a room through its edges into real room files.
#include "app/input.h"
#include "save/save_file.h"
#include "state/world_state.h"
#include "player/player_update.h"
#include "screens/title.h"
#include "state/movement_rules.h"
#include "state/rule_names.h"
#include "test_world_fixture.h"
#include "world/area_events.h"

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

// A room whose floor has a hole and no room below: falling through it hurts like spikes and puts
// the player back where they last stood on firm ground; a room below is entered as before.
TEST_F(PlayerRooms, FallingOutOfTheBottomWithNoRoomBelowReturnsToFirmGround) {
  auto room = worldtest::plainRoom();
  for (int c = 30; c < 36; ++c) room->grid[46][c] = 0;  // a pit six cells wide
  writeRoom("Practice_1-1", *room);
  for (bool roomBelow : {false, true}) {
    if (roomBelow) writeRoom("Practice_1-2");
    startNewGame();
    ASSERT_EQ(load("Practice_1-1"), 0);
    placePlayer(800, 1408);  // standing on the floor left of the pit
    input.padBits = 0;
    input.act = ActionState{};
    updatePlayer();
    ASSERT_EQ(player.airborne, 0);
    const int32_t life = progress.life;
    // Walk right into the pit.
    input.padBits = kPadRight;
    int frames = 0;
    while (progress.currentMapName == "Practice_1-1" && progress.life == life && frames < 400) {
      updatePlayer();
      ++frames;
      ASSERT_LE(progress.playerY, move_rules::kLeaveBottomY) << "never below the bottom edge after a frame";
    }
    if (roomBelow) {
      EXPECT_EQ(progress.currentMapName, "Practice_1-2") << "a room below is entered";
      EXPECT_EQ(progress.life, life);
      continue;
    }
    EXPECT_EQ(progress.life, life - move_rules::kPitDamage) << "after " << frames << " frames";
    EXPECT_EQ(player.invincibleTimer, move_rules::kTerrainHurtInvincibleFrames);
    // Back on the last firm ground before the hole: left of it, on the floor's row.
    EXPECT_EQ(progress.playerY, 1408);
    EXPECT_LT(progress.playerX + move_rules::kFootRightX, 30 * 32);
    EXPECT_GT(progress.playerX, 800);
    input.padBits = 0;
    for (int f = 0; f < 3; ++f) updatePlayer();
    EXPECT_EQ(player.airborne, 0) << "it lands where it stood";
    EXPECT_EQ(progress.playerY, 1408);
  }
}

// A save names a room of the world whose file is gone: continuing goes to the home door, and the
// first field frame says why.
TEST_F(PlayerRooms, ContinuingIntoAMissingRoomGoesHomeWithANotice) {
  writeRoom(kHomeRoom);
  progress.currentMapName.assign("Slime_2-2");  // a room of the world, with no file here
  progress.playerX = 100;
  progress.playerY = 100;
  ASSERT_EQ(saveGame(1), 1);
  startNewGame();
  title.menuIndex = 0;
  title.sceneResult = kResultContinue;
  startPlay();
  EXPECT_EQ(progress.currentMapName, kHomeRoom);
  EXPECT_EQ(world.loadedMapName, kHomeRoom);
  EXPECT_EQ(progress.playerX, kHomeDoorColumn * 32 - 16);
  EXPECT_EQ(progress.playerY, kHomeDoorRow * 32);
  EXPECT_EQ(player.fieldAction, kActionRoomNotice);
}

}  // namespace
