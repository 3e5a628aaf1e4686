// The world check moves its bodies with the game's own movement step: in real rooms of the pack,
// the same input played through the field's player update (and its platforms) and through the
// check's simulation gives the same position on every frame.
#include <fstream>
#include <iterator>

#include "app/input.h"
#include "player/player_update.h"
#include "player/riding.h"
#include "state/rule_names.h"
#include "test_world_fixture.h"
#include "tools/lib/world_check.h"

namespace {

using worldtest::WorldFixture;

// An input script: runs of frames holding a direction and buttons.
struct Run {
  int frames, dir;
  bool jump, dash, down;
};

struct Case {
  const char* room;
  int x, y;  // a standing start
  CheckPowers powers;
  std::vector<Run> script;
};

std::vector<CheckFrameInput> expand(const std::vector<Run>& script) {
  std::vector<CheckFrameInput> v;
  for (const Run& r : script)
    for (int i = 0; i < r.frames; ++i) v.push_back({r.dir, r.jump, r.dash, r.down});
  return v;
}

class MovementParity : public WorldFixture {
 protected:
  void copyPackRoom(const std::string& name) {
    std::ifstream in(std::string(LUMI_PACK_DIR) + "/map/" + name + ".map", std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    writeBytes(name, bytes);
  }
};

TEST_F(MovementParity, GameAndCheckMoveTheSameInRealRooms) {
  const CheckPowers none{}, all{true, true, true, true, false}, slip{true, false, false, false, false};
  const Case cases[] = {
      // The tutorial's first hall: walking, stopping, short and full jumps, a turn.
      {"Practice_1-1", 128, 352, none,
       {{30, 1, false, false, false}, {12, 0, false, false, false}, {6, 1, true, false, false},
        {20, 1, false, false, false}, {24, -1, true, false, false}, {30, 0, false, false, false}}},
      // A slippery cave: slow starts and slides, a dash, a dash jump, letting go mid-air.
      {"Inertia_1-1", 48, 352, slip,
       {{40, 1, false, false, false}, {25, 0, false, false, false}, {30, 1, false, true, false},
        {18, 1, true, true, false}, {30, 0, false, false, false}, {20, -1, false, false, false},
        {40, 0, false, false, false}}},
      // Blinking platforms over spikes: run, jump on, double jump, air dash, fall back.
      {"Castle_1-2", 112, 1312, all,
       {{20, 1, false, false, false}, {16, 1, true, false, false}, {3, 1, false, false, false},
        {14, 1, true, false, false}, {4, 1, false, false, false}, {10, 1, false, true, false},
        {60, 0, false, false, false}, {20, -1, true, false, false}, {40, 0, false, false, false}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.room);
    copyPackRoom(k.room);
    ASSERT_EQ(load(k.room), 0);
    placePlayer(k.x, k.y);
    player.airborne = 0;
    player.velX = player.velY = 0.0;
    player.facing = 1;
    player.ridingObject = -1;
    progress.itemFlags[kItemDash] = k.powers.dash;
    progress.itemFlags[kItemJumpUp] = k.powers.jumpUp;
    progress.itemFlags[kItemDoubleJump] = k.powers.doubleJump;
    progress.itemFlags[kItemAirDash] = k.powers.airDash;
    progress.itemFlags[kItemStabilityPendant] = k.powers.pendant;
    progress.maxLife = progress.life = 999;
    setInputLatches(0);

    const std::vector<CheckFrameInput> inputs = expand(k.script);
    const auto path = simulateInRoom(LUMI_PACK_DIR, k.room, k.x, k.y, k.powers, inputs);
    ASSERT_EQ(path.size(), inputs.size()) << "the check's body stopped early";
    double travelled = 0;
    for (size_t f = 0; f < inputs.size(); ++f) {
      const CheckFrameInput& in = inputs[f];
      progress.magic = progress.maxMagic = 999.0;  // the check's bodies never run out
      input.padBits = (in.dir < 0 ? kPadLeft : in.dir > 0 ? kPadRight : 0) | (in.down ? kPadDown : 0);
      input.act = ActionState{};
      input.act.actJump = in.jump;
      input.act.actDash = in.dash;
      updatePlayer();
      updateMovingObjects();
      ASSERT_EQ(player.playerXf, path[f].first) << "frame " << f;
      ASSERT_EQ(player.playerYf, path[f].second) << "frame " << f;
      if (f > 0) travelled += std::abs(path[f].first - path[f - 1].first) + std::abs(path[f].second - path[f - 1].second);
    }
    EXPECT_GT(travelled, 300.0) << "the script hardly moved the body";
  }
}

}  // namespace
