// The field frame: camera, wrapping background, banner timeline, what is drawn where, and events.
#include <vector>

#include "app/resources.h"
#include "screens/hud.h"
#include "screens/status_window.h"
#include "test_world_fixture.h"
#include "screens/field_frame.h"
#include "world/field_view.h"

using namespace worldtest;

namespace {

TEST(FieldCamera, FollowsThePlayerInsideTheRoom) {
  const struct { int px, py, cx, cy; } cases[] = {
      {100, 100, 0, 0},       {288, 208, 0, 0},      {1000, 600, 712, 392},
      {2300, 1400, 1792, 1024}, {2080, 1232, 1792, 1024}, {-40, -70, 0, 0},
  };
  for (const auto& c : cases) {
    progress.playerX = c.px;
    progress.playerY = c.py;
    placeCamera();
    EXPECT_EQ(world.cameraX, c.cx) << c.px;
    EXPECT_EQ(world.cameraY, c.cy) << c.py;
  }
}

TEST(FieldBackground, HalfSpeedWrappingPieces) {
  BackgroundPiece p[4];
  struct Case {
    int cx, cy, horizontal, count;
    std::vector<BackgroundPiece> want;
  };
  const Case cases[] = {
      {1000, 0, 0, 4, {{500, 0, 140, 480, 0, 0}, {0, 0, 500, 480, 140, 0}, {500, 0, 140, 0, 0, 480}, {0, 0, 500, 0, 140, 480}}},
      {1280, 0, 0, 4, {{0, 0, 640, 480, 0, 0}, {0, 0, 0, 480, 640, 0}, {0, 0, 640, 0, 0, 480}, {0, 0, 0, 0, 640, 480}}},
      {1792, 1000, 0, 4, {{256, 20, 384, 460, 0, 0}, {0, 20, 256, 460, 384, 0}, {256, 0, 384, 20, 0, 460}, {0, 0, 256, 20, 384, 460}}},
      {1000, 1000, 1, 2, {{500, 0, 140, 480, 0, 0}, {0, 0, 500, 480, 140, 0}}},
      {1281, 3, 0, 4, {{0, 1, 640, 479, 0, 0}, {0, 1, 0, 479, 640, 0}, {0, 0, 640, 1, 0, 479}, {0, 0, 0, 1, 640, 479}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy << " h" << c.horizontal);
    ASSERT_EQ(backgroundPieces(c.cx, c.cy, c.horizontal, p), c.count);
    for (int i = 0; i < c.count; ++i) {
      const BackgroundPiece& g = p[i];
      const BackgroundPiece& w = c.want[static_cast<size_t>(i)];
      EXPECT_EQ((std::vector<int>{g.sx, g.sy, g.w, g.h, g.dx, g.dy}),
                (std::vector<int>{w.sx, w.sy, w.w, w.h, w.dx, w.dy}))
          << "piece " << i;
    }
  }
}

TEST(FieldBanner, FadesInHoldsAndFadesOut) {
  const struct { int t, alpha; } cases[] = {{1, 2},     {64, 128},  {127, 254}, {128, 255}, {191, 255},
                                            {192, 255}, {193, 253}, {318, 3},   {319, 1}};
  for (const auto& c : cases) EXPECT_EQ(bannerAlpha(c.t), c.alpha) << c.t;

  world.bannerImage = -1;
  world.bannerTimer = 0;
  for (int f = 1; f <= 318; ++f) {
    drawBanner();
    advanceBanner();
    ASSERT_EQ(world.bannerTimer, f);
  }
  drawBanner();  // step 319 is the last drawn
  advanceBanner();
  EXPECT_EQ(world.bannerTimer, -1);
  advanceBanner();
  EXPECT_EQ(world.bannerTimer, -1);
}

// Field frames in a small room with the player standing still.
class FieldFrame : public WorldFixture {
 protected:
  static constexpr uint32_t kBoxRed = 0xFFFF0000u, kTileBlue = 0xFF0000FFu;

  static plat::ImageHandle solid(int w, int h, uint32_t argb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    return plat::createImageFromPixels(px.data(), w, h);
  }
  static uint32_t pixel(int x, int y) { return plat::backBuffer()[y * plat::kScreenW + x] & 0xFFFFFFu; }

  // Floor under the feet at row 9; the player's top-left at (x, 224) puts the camera at y 16.
  void SetUp() override {
    WorldFixture::SetUp();
    auto r = plainRoom();
    for (int c = 0; c < 76; ++c) r->grid[9][c] = kBlock;
    writeRoom("Main_1-1", *r);
    ASSERT_EQ(load("Main_1-1"), 0);
    placePlayer(100, 224);
    player.airborne = 0;
    player.ridingObject = -1;
    plat::clearScreen();
  }
};

TEST_F(FieldFrame, BoxesAndSwitchesShowOnlyInFullyVisibleRowsAndLowKinds) {
  res.chip_itembox[0] = solid(32, 32, kBoxRed);
  res.st_itemicon[45] = solid(32, 32, kBoxRed);
  world.tileImages[9] = solid(32, 32, kTileBlue);
  world.boxCount = 3;
  world.boxes[0] = {12, 14, 0, 1};  // last full row: drawn
  world.boxes[1] = {14, 15, 0, 1};  // partly visible row: not drawn
  world.boxes[2] = {16, 5, 0, 1};   // its cell has kind 11: not drawn
  cell(14, 15) = 9;                 // the tile under the hidden box is drawn
  cell(16, 5) = 11;
  world.keySwitches[1] = {18, 6, 1};
  cell(18, 6) = 10;  // kind 10 still shows the switch
  fieldFrame();
  ASSERT_EQ(world.cameraY, 16);
  EXPECT_EQ(pixel(12 * 32 + 8, 14 * 32 - 16 + 8), 0xFF0000u);
  EXPECT_EQ(pixel(14 * 32 + 8, 15 * 32 - 16 + 8), 0x0000FFu);
  EXPECT_NE(pixel(16 * 32 + 8, 5 * 32 - 16 + 8), 0xFF0000u);
  EXPECT_EQ(pixel(18 * 32 + 8, 6 * 32 - 16 + 8), 0xFF0000u);
  EXPECT_EQ(hud.hudInMenu, 0);
  EXPECT_EQ(statusWindows.statusWindowShown, 0);
}

TEST_F(FieldFrame, DarknessLeavesOnlyTheLightAroundThePlayer) {
  world.backgroundImage = solid(640, 480, 0xFFFFFFFFu);
  res.mask_candle = solid(480, 480, 0xFF000000u);  // subtracts nothing: fully lit
  world.areaFlags[1] = 1;
  fieldFrame();
  // The light spans screen x -108 .. 371 (player at 100, camera 0).
  EXPECT_EQ(pixel(300, 240), 0xFFFFFFu);
  EXPECT_EQ(pixel(500, 240), 0x131313u);  // 255 - 236
  EXPECT_EQ(pixel(639, 479), 0x131313u);
}

TEST_F(FieldFrame, LockedDoorSpendsAKeyOrShowsTheNotice) {
  const struct { int keys, suppressed, wantKeys, wantAction; } cases[] = {
      {0, 0, 0, 0},  // notice, nothing spent
      {1, 0, 0, 0},  // key spent, the move runs (and ends the event)
      {3, 0, 2, 0},
      {1, 1, 1, 9},  // a scene switch is pending: no event this frame
  };
  core.scene = Field;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "keys " << c.keys << " suppressed " << c.suppressed);
    progress.keys = c.keys;
    core.suppressTransition = c.suppressed;
    player.fieldAction = 9;
    // The notice waits for decide (button 0) after its opening animation.
    plat::RunOptions o = plat::runOptions();
    o.scripted = true;
    o.scriptedPad.assign(size_t(plat::presentedFrames()) + 17, 0);
    o.scriptedPad.push_back(0x10);
    plat::setRunOptions(o);
    fieldFrame();
    EXPECT_EQ(progress.keys, c.wantKeys);
    EXPECT_EQ(player.fieldAction, c.wantAction);
  }
  core.suppressTransition = 0;
  plat::setRunOptions(plat::RunOptions{});
}

}  // namespace
