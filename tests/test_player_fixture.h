// A headless platform and a small hand-built room for player tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "app/input.h"
#include "screens/new_game.h"
#include "screens/startup.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/world_state.h"

// Tile indices of the test room: index == kind from 2 up; index 1 is the block that hidden and
// crumbling tiles turn into (solid here); index 100 is a field icon of kind 1.
constexpr int kSolid = kTileSolid, kOneWay = kTileOneWay, kSpikes = kTileSpikes, kCrumble = kTileCrumbling,
              kHiddenAbove = kTileHiddenAbove, kHiddenBelow = kTileHiddenBelow, kIcon1Tile = 100;

class PlayerFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installGameServices();
    plat::RunOptions o;
    o.headless = true;
    plat::setRunOptions(o);
    static bool started = false;
    if (!started) started = plat::initLibrary() == 0;
  }

  void SetUp() override {
    plat::seedRandom(1);
    startNewGame();
    for (int i = 0; i < 256; ++i) world.tileKind[i] = i < 2 ? 0 : i;
    world.tileKind[1] = kSolid;
    world.tileKind[kIcon1Tile] = 1;
    std::memset(world.areaFlags, 0, sizeof world.areaFlags);
    input.padBits = 0;
    input.act = ActionState{};
  }

  // Fills cells [c1, c2] x [r1, r2] with a tile index.
  static void fill(int c1, int r1, int c2, int r2, int tile) {
    for (int c = c1; c <= c2; ++c)
      for (int r = r1; r <= r2; ++r) cell(c, r) = tile;
  }

  // Puts the player standing with the feet on row `floorRow` (top-left at x, floorRow*32 - 64).
  static void stand(int x, int floorRow) {
    progress.playerX = x;
    progress.playerY = floorRow * 32 - 64;
    player.playerXf = x;
    player.playerYf = progress.playerY;
    player.airborne = 0;
    player.velX = player.velY = 0.0;
  }

  // One frame of input as the pad and the held actions.
  static void press(int pad, bool jump = false, bool dash = false, bool shot = false, bool sword = false) {
    input.padBits = pad;
    input.act = ActionState{};
    input.act.actJump = jump;
    input.act.actDash = dash;
    input.act.actShot = shot;
    input.act.actSword = sword;
  }
};
