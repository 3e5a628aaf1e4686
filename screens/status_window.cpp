// The status window (the item menu's page) and the map window (the whole-map view's page).
#include "screens/status_window.h"

#include <cstring>

#include "app/core.h"
#include "app/message_window.h"
#include "app/resources.h"
#include "app/text_buffer.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/hud.h"
#include "screens/item_menu.h"
#include "screens/shot_ring.h"
#include "screens/title.h"
#include "screens/whole_map.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"

StatusWindowState statusWindows;

namespace {

constexpr int kShotColumnX[3] = {332, 432, 532};  // bars; the icons stand 40 px to the left
constexpr int kTopRowIconY = 128, kBottomRowIconY = 176, kBarDrop = 4;
constexpr int kLifeIcon = 13, kMagicIcon = 14, kRecoveryIcon = 15, kDefenceIcon = 16;
constexpr int kFirstShotIcon = 17;  // gatling, storm, wave, blast, gravity, charge
constexpr int kFirstPowerUpIcon = 23, kAirDashIcon = 39, kDrainBladeIcon = 40;

std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

void drawIcon(int x, int y, int cell) { plat::drawImage(x, y, res.st_itemicon[cell], 1); }

// A shot's icon and ten-pip bar, only once the shot is learned.
void drawShotLevel(int column, int iconY, int kind) {
  const int level = progress.shotLevel[kind];
  if (level == 0) return;
  drawIcon(kShotColumnX[column] - 40, iconY, kFirstShotIcon + kind);
  drawLevelBar(kShotColumnX[column], iconY + kBarDrop, level, 1);
}

// The field picture is kept as the fade's start, the page is drawn on a clear screen.
void beginPage() {
  hud.enemyBarTimer = 0;
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
}

// The page goes into the shared menu surface and the field picture back on the screen.
void endPage() {
  renewMenuBackdrop();  // a developer start has none yet
  captureWholeScreen(title.menuBackdrop);
  plat::drawImage(0, 0, core.screenCapture, 0);
}

}  // namespace

void drawLevelBar(int x, int y, int level, int pips) {
  if (pips == 0) {
    for (int i = 1; i <= 5; ++i, x += 10) {
      const bool full = level >= i;
      plat::drawImage(x, y, res.st_level_bar[full ? 0 : 2], 1);
      plat::drawImage(x + 5, y, res.st_level_bar[full ? 1 : 3], 1);
    }
  } else {
    for (int i = 1; i <= 10; ++i, x += 5) plat::drawImage(x, y, res.st_level_bar[level >= i ? 4 : 5], 1);
  }
}

std::string mapWindowPlace(const char* areaName, const char* mapName) {
  std::string s = cp932("現在地：") + (areaName ? areaName : "") + " ";
  const size_t n = mapName ? std::strlen(mapName) : 0;
  if (n >= 3) s += std::string(mapName + n - 3, 3);
  return s;
}

void openStatusWindow() {
  const GameProgress& g = progress;
  beginPage();
  plat::drawImageFile(0, 0, dataPath("\\data\\st_menu_window.png").c_str(), 0);
  drawShadowText(43, 61, cp932("ステータス").c_str(), 6);
  drawShadowText(212, 61, cp932("チェンジボタンで全体マップ表示").c_str(), 0);

  drawIcon(56, kTopRowIconY, kLifeIcon);
  drawDigits(96, 135, g.life, 3, res.st_font, 12);
  drawDigits(144, 135, g.maxLife, 3, res.st_font, 12);
  drawIcon(56, kBottomRowIconY, kMagicIcon);
  drawDigits(96, 183, static_cast<int>(g.magic), 3, res.st_font, 12);
  drawDigits(144, 183, g.maxMagic, 3, res.st_font, 12);

  drawIcon(192, kTopRowIconY, kRecoveryIcon);
  drawLevelBar(232, kTopRowIconY + kBarDrop, g.magicRecoveryLevel, 0);
  drawIcon(192, kBottomRowIconY, kDefenceIcon);
  drawLevelBar(232, kBottomRowIconY + kBarDrop, g.defenseLevel, 0);

  // Shots: gatling, wave, gravity above; storm, blast, charge below.
  drawShotLevel(0, kTopRowIconY, 0);
  drawShotLevel(1, kTopRowIconY, 2);
  drawShotLevel(2, kTopRowIconY, 4);
  drawShotLevel(0, kBottomRowIconY, 1);
  drawShotLevel(1, kBottomRowIconY, 3);
  drawShotLevel(2, kBottomRowIconY, 5);

  // The power-ups, eight a row; the upgraded dash and sword show over their first forms.
  for (int k = 0; k < 8; ++k) {
    if (g.itemFlags[kItemDash + k] == 1) drawIcon(216 + 48 * k, 256, kFirstPowerUpIcon + k);
    if (g.itemFlags[kItemStateGuardAlpha + k] == 1) drawIcon(216 + 48 * k, 304, kFirstPowerUpIcon + 8 + k);
  }
  if (g.itemFlags[kItemAirDash] == 1) drawIcon(216, 256, kAirDashIcon);
  if (g.itemFlags[kItemDrainBlade] == 1) drawIcon(360, 256, kDrainBladeIcon);
  endPage();

  resetItemMenuCursor();
  statusWindows.statusWindowShown = 1;
  shotSelect.directionHeld = 1;
  requestScene(ItemMenu, kFadeNormal, 1);
}

void openMapWindow() {
  beginPage();
  plat::drawImageFile(0, 0, dataPath("\\data\\st_map_window.png").c_str(), 0);
  drawShadowText(43, 61, cp932("全体マップ").c_str(), 6);
  drawShadowText(212, 61, mapWindowPlace(world.areaName.c_str(), progress.currentMapName.c_str()).c_str(), 0);
  endPage();

  startWholeMap();
  statusWindows.statusWindowShown = 1;
  shotSelect.directionHeld = 1;
  requestScene(WholeMap, kFadeNormal, 1);
}
