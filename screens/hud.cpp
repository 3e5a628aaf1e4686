// The heads-up display: shot icon, life and magic bars with the damage trail, level panel, keys and
// coins, the ailment icon, the enemy life bar and the mini-map; and the timers it shows.
#include "screens/hud.h"

#include <algorithm>

#include "app/core.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/grid_size.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/tile_grid.h"

HudState hud;

namespace {

plat::ImageHandle cellOf(const plat::ImageHandle* sheet, int count, int cell) {
  return (cell >= 0 && cell < count) ? sheet[cell] : -1;
}

// A bar piece: one cell stretched over [x1, x2) x [y1, y2); nothing when empty.
void barPart(int x1, int y1, int x2, int y2, plat::ImageHandle h) {
  if (x2 > x1) plat::drawImageStretched(x1, y1, x2, y2, h, 1);
}

// The panel at its grown width: its left part as drawn, copies of a plain middle strip, then its
// right edge. Pieces never overlap, so the blended panel looks the same at any width.
void drawLifePanel(int right) {
  constexpr int kEdge = 10, kStripFrom = 100;
  const plat::ImageHandle h = res.st_status1;
  const int edgeX = right - kEdge;
  plat::drawImagePart(kLifePanelX, 8, 0, 0, kLifePanelW - kEdge, 36, h, 1);
  for (int x = kLifePanelX + kLifePanelW - kEdge; x < edgeX;) {
    const int w = std::min(edgeX - x, kLifePanelW - kEdge - kStripFrom);
    plat::drawImagePart(x, 8, kStripFrom, 0, w, 36, h, 1);
    x += w;
  }
  plat::drawImagePart(edgeX, 8, kLifePanelW - kEdge, 0, kEdge, 36, h, 1);
}

}  // namespace

int32_t lifePanelRight(int32_t maxLife, int32_t maxMagic) {
  const int32_t longest = std::max(maxLife, maxMagic);
  return std::max(kLifePanelX + kLifePanelW, kLifeBarX + longest + kBarCapW + kPanelMargin);
}

int miniMapCoversSomething() {
  const GameProgress& g = progress;
  // The body as the probes see it: 32 wide, two cells tall.
  const int px = g.playerX + 16 - world.cameraX, py = g.playerY - world.cameraY;
  if (px < kMiniMapX2 && px + 32 > kMiniMapX1 && py < kMiniMapY2 && py + 64 > kMiniMapY1) return 1;
  for (int y = (kMiniMapY1 + world.cameraY) / kTileSize * kTileSize; y < kMiniMapY2 + world.cameraY; y += kTileSize)
    for (int x = (kMiniMapX1 + world.cameraX) / kTileSize * kTileSize; x < kMiniMapX2 + world.cameraX; x += kTileSize) {
      const int k = tileKindAt(x, y);
      if (k >= kTileIconFirst && k <= kTileIconLast) return 1;
    }
  return 0;
}

int drawDigits(int x, int y, int value, int digits, const plat::ImageHandle* font, int pitch) {
  if (value < 0) value = 0;
  char buf[16];
  int n = 0;
  do {
    buf[n++] = static_cast<char>(value % 10);
    value /= 10;
  } while (value > 0 && n < 15);
  while (n < digits && n < 15) buf[n++] = 0;
  for (int i = n - 1; i >= 0; --i, x += pitch) plat::drawImage(x, y, font[static_cast<int>(buf[i])], 1);
  return x;
}

void resetHud() { hud = HudState{}; }

void drawHudNumber(int field) {
  const GameProgress& g = progress;
  const bool menu = hud.hudInMenu == 1;
  const bool lowLife = g.life < g.maxLife / 4;
  plat::setBlendMode(plat::kBlendAlpha, 224);
  switch (field) {
    case 0: {
      int x = lowLife ? 122 : 82;
      drawDigits(x, 13, g.life, 3, res.st_font2, 7);
      plat::drawImage(x + 23, 13, res.st_font2[10], 1);
      break;
    }
    case 1:
      drawDigits(lowLife ? 154 : 114, 13, g.maxLife, 3, res.st_font2, 7);
      break;
    case 2: {
      if (hud.enemyBarMax <= 51) break;
      int m = hud.enemyBarMax;
      int digits = m < 100 ? 2 : m < 1000 ? 3 : m < 10000 ? 4 : 5;
      int end = drawDigits(193, 460, hud.enemyBarLife, digits, res.st_font2, 7);
      int sign = end + 2;
      plat::drawImage(sign, 460, res.st_font2[10], 1);
      drawDigits(sign + 11, 460, m, digits, res.st_font2, 7);
      break;
    }
    case 3:
      if (menu) drawDigits(538, 10, g.keys, 2, res.st_font3, 12);
      else drawDigits(51, 442, g.keys, 2, res.st_font3, 12);
      break;
    case 4:
      if (menu) drawDigits(582, 10, g.coins, 4, res.st_font3, 12);
      else drawDigits(95, 442, g.coins, 4, res.st_font3, 12);
      break;
    case 5: {
      int x0 = menu ? 545 : 58, y = menu ? 28 : 460;
      plat::drawImage(x0, y, res.st_font2[12], 1);
      plat::drawImage(x0 + 7, y, res.st_font2[13], 1);
      int end = drawDigits(x0 + 16, y, g.level, 2, res.st_font2, 7);
      end = drawDigits(end + 7, y, g.experience, 2, res.st_font2, 7);
      plat::drawImage(end + 2, y, res.st_font2[11], 1);
      break;
    }
    default:
      break;
  }
}

void tickHud() {
  PlayerState& p = player;
  // The damage trail stays 40 frames after a hit, then shrinks by 1 LP per frame.
  if (p.lifeTrailDelay > 0) p.lifeTrailDelay -= 1;
  else p.lifeTrail -= 1;
  if (p.lifeTrail <= progress.life) p.lifeTrail = progress.life;
  // The ailment wears off only while the field layout is shown.
  if (hud.hudInMenu != 1 && p.ailment > 0) {
    p.ailmentTimer -= 1;
    if (p.ailmentTimer < 0) p.ailment = 0;
  }
  if (hud.enemyBarTimer > 0) hud.enemyBarTimer -= 1;
}

void drawHud() {
  const GameProgress& g = progress;
  const PlayerState& p = player;
  const bool menu = hud.hudInMenu == 1;
  const bool weak = world.areaFlags[kAreaWeakMagic] != 0;
  auto hudAlpha = [] { plat::setBlendMode(plat::kBlendAlpha, 216); };
  hudAlpha();

  // 1. Shot icon and panel
  plat::drawImage(8, 8, cellOf(res.st_bullet, 5, p.shotKind), 1);
  drawLifePanel(lifePanelRight(g.maxLife, g.maxMagic));

  // 2. Life and magic bars
  const int life = g.life, magic = static_cast<int>(g.magic);
  barPart(76, 8, 76 + life, 27, res.st_life_bar[life < g.maxLife / 4 ? 4 : 2]);
  bool lowMagic = g.magic < g.maxMagic / 4;
  barPart(76, 26, 76 + magic, 40, res.st_magic_bar[weak ? (lowMagic ? 6 : 5) : (lowMagic ? 3 : 2)]);
  barPart(76 + life, 8, 76 + g.maxLife, 27, res.st_life_bar[1]);
  barPart(76 + magic, 26, 76 + g.maxMagic, 40, res.st_magic_bar[1]);

  // 3. Damage trail
  if (p.lifeTrail > life) barPart(76 + life, 8, 76 + p.lifeTrail, 27, res.st_life_bar[3]);

  // 4. End caps
  plat::drawImage(76 + g.maxLife, 8, res.st_life_bar[5], 1);
  plat::drawImage(76 + g.maxMagic, 26, res.st_magic_bar[4], 1);

  // 5. Level panel and experience bar
  int barX = menu ? 525 : 38, barY = menu ? 26 : 458;
  plat::drawImage(menu ? 495 : 8, menu ? 8 : 440, res.st_status2, 1);
  int filled = g.experience <= 0 ? 0 : g.experience >= 99 ? 99 : g.experience;
  barPart(barX, barY, barX + filled, barY + 14, res.st_exp_bar[2]);
  barPart(barX + filled, barY, barX + 99, barY + 14, res.st_exp_bar[1]);
  drawHudNumber(5);
  hudAlpha();

  // 6. Ailment icon
  if (!menu && p.ailment > 0) {
    plat::drawImage(g.playerX - world.cameraX, g.playerY - world.cameraY - 32,
                    cellOf(res.st_budstate, 6, p.ailment - 1), 1);
  }

  // 7. Life bar of the enemy hit last
  if (hud.enemyBarTimer > 0) {
    plat::drawImage(144, 452, res.st_status3, 1);
    const int M = hud.enemyBarMax, E = hud.enemyBarLife < 0 ? 0 : hud.enemyBarLife;
    const bool low = E < M / 6;
    if (M <= 439) {
      barPart(185, 457, 185 + E, 472, res.st_enemy_bar[low ? 4 : 2]);
      barPart(185 + E, 457, 185 + M, 472, res.st_enemy_bar[1]);
      plat::drawImage(185 + M, 457, res.st_enemy_bar[5], 1);
    } else {
      int w = static_cast<int>(439LL * E / M);
      barPart(185, 457, 185 + w, 472, res.st_enemy_bar[low ? 4 : 3]);
      barPart(185 + w, 457, 624, 472, res.st_enemy_bar[1]);
      plat::drawImage(624, 457, res.st_enemy_bar[5], 1);
    }
    drawHudNumber(2);
    hudAlpha();
  }

  // 8. Life, maximum life, keys, coins
  drawHudNumber(0);
  drawHudNumber(1);
  drawHudNumber(3);
  drawHudNumber(4);
  plat::setBlendMode(plat::kBlendNone, 0);

  // 9. Mini-map, when this map's piece is owned
  if (!menu && world.mapId >= 0 && world.mapId < 200 && g.mapPieces[world.mapId] == 1) {
    int i = (world.b - 1) * world.areaColumns + (world.a - 1);
    plat::setBlendMode(plat::kBlendAlpha, miniMapCoversSomething() ? kMiniMapFadedAlpha : kMiniMapAlpha);
    if (i >= 0 && i < 81)
      plat::drawImageStretched(kMiniMapX1, kMiniMapY1, kMiniMapX2, kMiniMapY2, world.areaMapImages[i], 0);
    plat::paintCircle((g.playerX + 32) / 16 + kMiniMapX1, (g.playerY + 16) / 16 + kMiniMapY1, 2,
                      plat::colour(255, 255, 0), 1);
    plat::setBlendMode(plat::kBlendNone, 0);
  }
}

void fadeToHud(bool white) {
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  if (white) plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1);
  drawHud();
  tickHud();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  captureWholeScreen(core.screenCapture);
}
