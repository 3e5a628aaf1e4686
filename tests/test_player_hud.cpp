// The HUD's enemy life bar: its scaling, colours and when its numbers show.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/resources.h"
#include "screens/new_game.h"
#include "screens/hud.h"
#include "test_player_fixture.h"

namespace {

class PlayerHud : public PlayerFixture {
 protected:
  std::vector<plat::ImageHandle> made;

  plat::ImageHandle solid(int w, int h, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | rgb);
    plat::ImageHandle i = plat::createImageFromPixels(px.data(), w, h);
    made.push_back(i);
    return i;
  }
  void TearDown() override {
    res = Resources{};
    for (plat::ImageHandle i : made) plat::deleteImage(i);
  }
  static uint32_t at(int x, int y) { return plat::backBuffer()[y * plat::kScreenW + x] & 0xFFFFFF; }
};

// Full-strength colours come out at 216/255 under the HUD's alpha.
constexpr uint32_t kEmpty = 0x0000D8, kLife = 0xD80000, kBig = 0xD8D8D8, kLow = 0xD8D800;

TEST_F(PlayerHud, EnemyBarScalesLongLivesTo439Pixels) {
  struct { int max, life, filledEnd, emptyEnd; uint32_t fill; } cases[] = {
      {200, 100, 285, 385, kLife},
      {200, 30, 215, 385, kLow},  // below a sixth
      {1000, 500, 404, 624, kBig},
      {1000, 100, 228, 624, kLow},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.max * 10000 + c.life);
    SetUp();
    res.st_enemy_bar[1] = solid(8, 15, 0x0000FF);
    res.st_enemy_bar[2] = solid(8, 15, 0xFF0000);
    res.st_enemy_bar[3] = solid(8, 15, 0xFFFFFF);
    res.st_enemy_bar[4] = solid(8, 15, 0xFFFF00);
    hud.enemyBarTimer = 10;
    hud.enemyBarMax = c.max;
    hud.enemyBarLife = c.life;
    plat::clearScreen();
    drawHud();
    tickHud();
    EXPECT_EQ(at(185, 465), c.fill);
    EXPECT_EQ(at(c.filledEnd - 1, 471), c.fill);
    EXPECT_EQ(at(c.filledEnd, 465), kEmpty);
    EXPECT_EQ(at(c.emptyEnd - 1, 457), kEmpty);
    EXPECT_EQ(at(c.emptyEnd + 8, 465), 0u);
    EXPECT_EQ(at(185, 456), 0u);
    EXPECT_EQ(hud.enemyBarTimer, 9);
  }
}

TEST_F(PlayerHud, ANewGameShowsNoEnemyBarOfTheLastRun) {
  res.st_status3 = solid(8, 8, 0xFFFFFF);
  hud.enemyBarTimer = 200;
  hud.enemyBarMax = 300;
  hud.enemyBarLife = 120;
  hud.hudInMenu = 1;
  startNewGame();
  plat::clearScreen();
  drawHud();
  tickHud();
  EXPECT_EQ(at(146, 454), 0u);
  EXPECT_EQ(hud.enemyBarTimer, 0);
  EXPECT_EQ(hud.hudInMenu, 0);
}

TEST_F(PlayerHud, EnemyNumbersOnlyAbove51MaximumLife) {
  plat::ImageHandle digit = solid(7, 9, 0xFFFFFF);
  for (plat::ImageHandle& h : res.st_font2) h = digit;
  struct { int max; bool numbers; int lastDigitX; } cases[] = {{51, false, 0}, {52, true, 200}, {1000, true, 214}};
  for (auto c : cases) {
    SCOPED_TRACE(c.max);
    hud.enemyBarTimer = 10;
    hud.enemyBarMax = c.max;
    hud.enemyBarLife = 0;
    plat::clearScreen();
    drawHud();
    tickHud();
    const uint32_t grey = 0xE0E0E0;  // alpha 224
    EXPECT_EQ(at(193, 464), c.numbers ? grey : 0u);
    if (c.numbers) {
      // life padded to the digits of the maximum, the sign two pixels on, the maximum 11 after it
      EXPECT_EQ(at(c.lastDigitX + 6, 464), grey);
      EXPECT_EQ(at(c.lastDigitX + 7, 464), 0u);
      EXPECT_EQ(at(c.lastDigitX + 9, 464), grey);
      EXPECT_EQ(at(c.lastDigitX + 20, 464), grey);
    }
  }
}

}  // namespace

// The largest maxima the journey gives: the start, a point per level up to the cap, and five per
// life or magic up in the rooms' boxes and in the shops (a good sold without limit has no bound).
TEST(HudPanel, TheJourneysLargestMaximaFitBesideTheMiniMap) {
  namespace fs = std::filesystem;
  int ups[2] = {0, 0};  // life, magic
  for (const auto& e : fs::directory_iterator(fs::path(LUMI_SOURCE_DIR) / "content" / "rooms")) {
    std::ifstream in(e.path());
    std::string keyword;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      int col = 0, row = 0, contents = 0;
      if (words >> keyword && keyword == "box" && words >> col >> row >> contents && (contents == 13 || contents == 14))
        ++ups[contents - 13];
    }
  }
  EXPECT_GT(ups[0], 0) << "the rooms were read";
  for (const auto& e : fs::directory_iterator(fs::path(LUMI_SOURCE_DIR) / "content" / "text")) {
    if (e.path().filename().string().rfind("[SHOP]", 0) != 0) continue;
    std::ifstream in(e.path());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    for (size_t g = 3; g + 3 < lines.size(); g += 4) {  // label, code, rate, sold-out flag
      const int code = std::atoi(lines[g + 1].c_str()), flag = std::atoi(lines[g + 3].c_str());
      if (code != 13 && code != 14) continue;
      ASSERT_NE(flag, -1) << e.path().filename() << ": a maximum up sold without end";
      ++ups[code - 13];
    }
  }
  const GameProgress start;
  const int32_t life = start.maxLife + (kLevelCap - 1) + 5 * ups[0];
  const int32_t magic = start.maxMagic + (kLevelCap - 1) + 5 * ups[1];
  const int32_t right = lifePanelRight(life, magic);
  EXPECT_GE(right, kLifeBarX + std::max(life, magic) + kBarCapW) << "the bars stay inside the panel";
  EXPECT_LE(right, kMiniMapX1) << "life " << life << ", magic " << magic << ": the panel runs under the mini-map";
  EXPECT_EQ(lifePanelRight(start.maxLife, start.maxMagic), kLifePanelX + kLifePanelW) << "a new game's panel as drawn";
}
