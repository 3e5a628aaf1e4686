// Every boss of the shipped world, played for twenty seconds in its own room with a strong player
// beside it: it stays alive, on its feet and inside its arena, and its wall stays shut.
#include <gtest/gtest.h>

#include <string>

#include "app/core.h"
#include "app/music.h"
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "screens/field_frame.h"
#include "screens/new_game.h"
#include "screens/startup.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/boss_arenas.h"
#include "world/switches.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"
#include "test_scratch.h"

namespace {

constexpr int kHoldFrames = 1250;  // twenty seconds

// Where the fighter starts: the top-left cell of the player's body, on the arena floor beside the boss.
struct Fighter {
  int boss, col, row;
};
constexpr Fighter kFighters[] = {
    {0, 22, 41}, {1, 36, 42}, {2, 16, 42}, {3, 20, 43}, {4, 30, 37}, {5, 50, 41}, {6, 20, 41},
    {7, 50, 41}, {8, 40, 41}, {9, 36, 42}, {10, 16, 41}, {11, 20, 43}, {12, 30, 37}, {13, 20, 41},
};

int bossSlot(int boss) {
  for (int s = 0; s < kMaxEnemies; ++s)
    if (pools.enemies[s].life > 0 && pools.enemies[s].bossIndex == boss) return s;
  return -1;
}

// The cells the boss's defeat clears, which must be a shut wall while it lives.
bool wallShut(int boss, std::string& open) {
  int n = 0;
  const RoomEdit& e = editList(EditList::Boss, n)[boss];
  for (int f = 0; f < e.fillCount; ++f) {
    const TileFill& t = e.fills[f];
    if (t.value != 0) continue;
    for (int c = t.c1; c <= t.c2; ++c)
      for (int r = t.r1; r <= t.r2; ++r)
        if (!isSolidKind(cellKind(c, r))) {
          open = "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
          return false;
        }
  }
  return true;
}

class BossArenas : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld();
    ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
    installGameServices();
    baseDir.assign(plat::utf8ToCp932(LUMI_PACK_DIR).c_str());
    stopMusic();
    core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.transitionTarget = plat::createSurface(plat::kScreenW, plat::kScreenH);
  }
  void TearDown() override { stopMusic(); }
};

// One boss, one fight; a failure names the boss and the frame.
void holdArena(const Fighter& f) {
    const BossArena* a = bossArena(f.boss);
    ASSERT_NE(a, nullptr);
    const std::string room = bossRoomName(*a);
    SCOPED_TRACE("boss " + std::to_string(f.boss) + " in " + room);
    startNewGame();
    progress.level = 99;
    progress.maxLife = progress.life = 999;
    progress.defenseLevel = 40;
    progress.currentMapName.assign(room.c_str());
    ASSERT_EQ(loadArea(), 0);
    progress.playerX = f.col * 32;
    progress.playerY = f.row * 32;
    player.playerXf = progress.playerX;
    player.playerYf = progress.playerY;
    core.transitionRequest = core.suppressTransition = 0;

    // The gate is a way in: open in the room as built, outside the arena.
    for (int c = a->gc1; a->gc1 >= 0 && c <= a->gc2; ++c)
      for (int r = a->gr1; r <= a->gr2; ++r) {
        ASSERT_EQ(cell(c, r), 0) << "gate cell (" << c << ", " << r << ") is not open";
        ASSERT_FALSE(c >= a->c1 && c <= a->c2 && r >= a->r1 && r <= a->r2) << "gate cell inside the arena";
      }
    const int slot = bossSlot(f.boss);
    ASSERT_GE(slot, 0) << "the boss is not in its room";
    const EnemyRecord& e = pools.enemies[slot];
    std::string open;
    for (int frame = 1; frame <= kHoldFrames; ++frame) {
      fieldFrame();
      if (progress.life < 500) progress.life = 999;  // strong enough to see the whole fight
      ASSERT_GT(e.life, 0) << "gone at frame " << frame;
      ASSERT_EQ(e.bossIndex, f.boss) << "gone at frame " << frame;
      ASSERT_TRUE(bossInsideArena(e, *a)) << "left its arena at frame " << frame << ": body at (" << e.x << ", "
                                          << e.y << ") size " << e.width << " x " << e.height;
      ASSERT_TRUE(wallShut(f.boss, open)) << "its wall is open at " << open << " in frame " << frame;
      ASSERT_EQ(progress.currentMapName.c_str(), room) << "the player was carried out at frame " << frame;
      const int px = progress.playerX, py = progress.playerY;
      ASSERT_TRUE(px + 20 >= a->c1 * 32 && px + 44 < (a->c2 + 1) * 32 && py + 8 >= a->r1 * 32 &&
                  py + 56 < (a->r2 + 1) * 32)
          << "the player was knocked out of the arena at frame " << frame << ", at (" << px << ", " << py << ")";
      if (a->gc1 >= 0) {
        ASSERT_EQ(cell(a->gc1, a->gr1), kIndexFramedBlock) << "the gate is open at frame " << frame;
      }
    }
    // Its fall opens both its wall and the gate behind the player.
    progress.bossFlags[f.boss] = 1;
    applyBossEdits(f.boss);
    EXPECT_FALSE(wallShut(f.boss, open)) << "its wall stays shut";
    if (a->gc1 >= 0) {
      EXPECT_EQ(cell(a->gc1, a->gr1), 0) << "its gate stays shut";
    }
}

TEST_F(BossArenas, EveryBossHoldsItsArenaForTwentySeconds) {
  for (const Fighter& f : kFighters) holdArena(f);
}

}  // namespace
