// What drawPlayer puts on screen: the blink, the sword sheets' mirrored offsets, the level-up
// picture's growth and the dash afterimages' fading.
#include <vector>

#include "app/resources.h"
#include "player/player_draw.h"
#include "test_player_fixture.h"

namespace {

class PlayerDraw : public PlayerFixture {
 protected:
  std::vector<plat::ImageHandle> made;

  plat::ImageHandle picture(int w, int h, uint32_t left, uint32_t right) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[y * w + x] = 0xFF000000u | (x < w / 2 ? left : right);
    plat::ImageHandle i = plat::createImageFromPixels(px.data(), w, h);
    made.push_back(i);
    return i;
  }

  void TearDown() override {
    res = Resources{};
    for (plat::ImageHandle i : made) plat::deleteImage(i);
  }

  static uint32_t at(int x, int y) { return plat::backBuffer()[y * plat::kScreenW + x] & 0xFFFFFF; }

  static void place(int x, int y) {
    progress.playerX = x;
    progress.playerY = y;
    world.cameraX = world.cameraY = 0;
  }
};

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

TEST_F(PlayerDraw, InvulnerableBodyShowsOnEveryThirdFrame) {
  plat::ImageHandle body = picture(64, 64, kRed, kRed);
  for (plat::ImageHandle& h : res.pat_player) h = body;
  place(100, 100);
  player.invincibleTimer = 10;
  // The timer counts down before the test: 9 shown, 8 and 7 hidden, ... 0 shown for good.
  const bool shown[] = {true, false, false, true, false, false, true, false, false, true, true};
  for (bool s : shown) {
    plat::clearScreen();
    animatePlayer();
    drawPlayer();
    EXPECT_EQ(at(132, 132), s ? kRed : 0u) << player.invincibleTimer;
  }
}

TEST_F(PlayerDraw, MirroredSwordCellsReachFurtherLeft) {
  struct { int pose, width, shift; } cases[] = {{5, 128, 64}, {6, 96, 32}, {7, 96, 32}};
  for (auto c : cases) {
    SCOPED_TRACE(c.pose);
    SetUp();
    plat::ImageHandle sheet = picture(c.width, 64, kBlue, kRed);
    for (int i = 0; i < 8; ++i) {
      res.pat_player_sword[i] = res.pat_player_sword_jump[i] = res.pat_player_sword_squats[i] = sheet;
    }
    place(200, 100);
    setPose(c.pose);
    for (int facing : {1, -1}) {
      player.facing = facing;
      plat::clearScreen();
      animatePlayer();
      drawPlayer();
      int left = facing > 0 ? 200 : 200 - c.shift, right = left + c.width - 1;
      EXPECT_EQ(at(left, 120), facing > 0 ? kBlue : kRed) << facing;
      EXPECT_EQ(at(right, 120), facing > 0 ? kRed : kBlue) << facing;
      EXPECT_EQ(at(left - 1, 120), 0u);
      EXPECT_EQ(at(right + 1, 120), 0u);
    }
  }
}

TEST_F(PlayerDraw, LevelUpPictureGrowsFor12FramesThenStays) {
  res.st_levelup = picture(91, 26, kWhite, kWhite);
  place(200, 200);
  player.levelUpTimer = 180;
  // First frame (k = 12): a 19 x 2 strip at (223, 194); the full picture from k = 0 at (187, 182).
  plat::clearScreen();
  animatePlayer();
  drawPlayer();
  EXPECT_EQ(at(223, 194), kWhite);
  EXPECT_EQ(at(241, 195), kWhite);
  EXPECT_EQ(at(222, 194), 0u);
  EXPECT_EQ(at(223, 196), 0u);
  for (int f = 0; f < 11; ++f) {
    animatePlayer();
    drawPlayer();
  }
  plat::clearScreen();
  animatePlayer();
  drawPlayer();  // k = 0
  EXPECT_EQ(at(187, 182), kWhite);
  EXPECT_EQ(at(277, 207), kWhite);
  for (int f = 0; f < 167; ++f) {
    animatePlayer();
    drawPlayer();
  }
  EXPECT_EQ(player.levelUpTimer, 0);
  plat::clearScreen();
  animatePlayer();
  drawPlayer();
  EXPECT_EQ(at(187, 182), 0u);
}

TEST_F(PlayerDraw, DashAfterimagesFadeBehindThePlayer) {
  plat::ImageHandle white = picture(64, 64, kWhite, kWhite);
  for (plat::ImageHandle& h : res.pat_player_dash) h = white;
  setPose(9);
  ASSERT_EQ(player.dashState, 1);
  // Frame n draws the player at x = 80n. The first dash frame records nothing; a record is
  // drawn from the second frame after it, at alpha 191, 127, 63.
  const struct { int frame; int x; uint32_t grey; } seen[] = {
      {3, 160, 0},   {4, 160, 191}, {5, 160, 127}, {5, 240, 191}, {6, 160, 63},
      {6, 240, 127}, {6, 320, 191}, {7, 160, 0},   {7, 240, 63},
  };
  for (int n = 1; n <= 7; ++n) {
    place(80 * n, 100);
    plat::clearScreen();
    animatePlayer();
    drawPlayer();
    EXPECT_EQ(at(80 * n + 32, 132), kWhite);
    for (auto s : seen) {
      if (s.frame == n) {
        EXPECT_EQ(at(s.x + 32, 132), s.grey * 0x010101u) << n << " " << s.x;
      }
    }
  }
  EXPECT_EQ(player.trailCount, 4);
  // After the dash the count falls back to 0 over four frames.
  player.dashState = 0;
  for (int n = 0; n < 4; ++n) {
    animatePlayer();
    drawPlayer();
  }
  EXPECT_EQ(player.trailCount, 0);
}

}  // namespace
